#include "audio/AudioBoundary.h"

#include <string>

#include "audio/AudioServerError.h"
#include "audio/AudioSourceFailure.h"
#include "audio/InputStreamFormatError.h"

namespace zandurex {

namespace {

enum class SourceKind { application, inputDevice };

bool vanished(const AudioServerError& error) {
  return error.hasStatus(AudioServerStatus::noEntity) || error.hasStatus(AudioServerStatus::killed);
}

SystemFailure fallback(SourceKind kind, const std::string& text) {
  return kind == SourceKind::application ? SystemFailure::notPermitted(SystemPermission::audioCapture)
                                         : SystemFailure::refused(text);
}

SystemFailure mapped(SourceKind kind, std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const SystemFailure& failure) {
    return failure;
  } catch (const AudioSourceFailure& failure) {
    return failure.boundaryFailure();
  } catch (const InputStreamFormatError& failure) {
    return SystemFailure::refused(failure.what());
  } catch (const AudioServerError& failure) {
    if (failure.hasStatus(AudioServerStatus::busy)) {
      return SystemFailure::busy(failure.context() + ": устройство занято другим приложением");
    }
    if (kind == SourceKind::inputDevice && vanished(failure)) {
      return SystemFailure::notAvailable(failure.context() + ": устройство исчезло");
    }
    return fallback(kind, failure.what());
  } catch (const std::exception& failure) {
    return fallback(kind, failure.what());
  } catch (...) {
  }
  return fallback(kind, "неизвестная ошибка");
}

}  // namespace

SystemFailure AudioBoundary::failureOpeningApplication(std::exception_ptr error) {
  return mapped(SourceKind::application, std::move(error));
}

SystemFailure AudioBoundary::failureOpeningInputDevice(std::exception_ptr error) {
  return mapped(SourceKind::inputDevice, std::move(error));
}

}  // namespace zandurex
