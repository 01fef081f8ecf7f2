#include "downloads/DownloadFailureReason.h"

#include <system_error>

#include "network/HttpTransportError.h"

namespace zandurex {

std::string DownloadFailureReason::key(const std::exception_ptr& error) {
  if (!error) return "downloads.failure.unknown";
  try {
    std::rethrow_exception(error);
  } catch (const DownloadFailureReasoning& reasoned) {
    return reasoned.downloadFailureReasonKey();
  } catch (const HttpTransportError&) {
    return "downloads.failure.network";
  } catch (const std::system_error& failure) {  // std::filesystem::filesystem_error too
    if (failure.code() == std::errc::no_space_on_device) return "downloads.failure.diskFull";
  } catch (...) {
  }
  return "downloads.failure.unknown";
}

}  // namespace zandurex
