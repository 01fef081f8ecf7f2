#include "audio/PulseCapture.h"

#include <utility>

#include "audio/AudioBoundary.h"
#include "audio/AudioSourceFailure.h"

namespace zandurex {

namespace {

struct Texts {
  const char* creation;
  const char* start;
  const char* recording;
};

Texts textsFor(PulseCapture::Kind kind) {
  return kind == PulseCapture::Kind::inputDevice
             ? Texts{"создание потока для микрофона", "запуск микрофона", "запись микрофона"}
             : Texts{"создание потока приложения", "запуск записи приложения",
                     "запись приложения"};
}

}  // namespace

PulseCapture::PulseCapture(std::shared_ptr<PulseContext> context, Source source,
                           CaptureCapacity capacity)
    : source_(std::move(source)),
      proc_(textsFor(source_.kind).recording, capacity),
      stream_(std::move(context), source_.sourceName, source_.format, source_.monitoredStream,
              {textsFor(source_.kind).creation, textsFor(source_.kind).start}) {}

PulseCapture::~PulseCapture() { stop(); }

CaptureStart PulseCapture::startBlocks(CaptureIOProc::BlockHandler onBlock,
                                       CaptureEndHandler onEnd) {
  std::lock_guard guard(lock_);
  CaptureIOProc::EndHandler ended;
  if (onEnd) {
    ended = [this, onEnd = std::move(onEnd)](const AudioServerError& error) {
      onEnd(endFailure(error));
    };
  }
  return proc_.start(stream_, source_.format, std::move(onBlock), std::move(ended));
}

void PulseCapture::stopCapture() {
  std::lock_guard guard(lock_);
  proc_.stop(stream_);
}

SystemFailure PulseCapture::endFailure(const AudioServerError& error) const {
  if (source_.kind == Kind::application) {
    // The application's stream ended: it no longer plays anything.
    return AudioSourceFailure::noAudioProcesses(source_.applicationName).boundaryFailure();
  }
  return AudioBoundary::failureOpeningInputDevice(std::make_exception_ptr(error));
}

}  // namespace zandurex
