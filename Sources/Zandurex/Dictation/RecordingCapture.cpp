#include "Dictation/RecordingCapture.h"

#include <stdexcept>

#include "audio/AudioCapture.h"
#include "audio/LazyAudioBufferConverter.h"
#include "live/SpeechChunkBuffer.h"

namespace zandurex {

class RecordingCapture::Attempt {};
class RecordingCapture::TailWatch {};

RecordingCapture::RecordingCapture(MainQueue& mainQueue, PlaybackFading& playbackFader,
                                   std::size_t streamCapacity)
    : mainQueue_(mainQueue), playbackFader_(playbackFader), streamCapacity_(streamCapacity),
      alive_(std::make_shared<bool>(true)) {}

RecordingCapture::~RecordingCapture() = default;

std::shared_ptr<AudioCapture> RecordingCapture::makeInputCapture(const std::optional<std::string>&,
                                                                 const AudioSourceLister&,
                                                                 DictationMicrophoneCache&) {
  throw std::logic_error("not yet");
}

void RecordingCapture::start(std::shared_ptr<AudioCapture>, std::unique_ptr<BlockConverting>,
                             std::shared_ptr<SpeechChunkBuffer>, std::int64_t, FirstSound,
                             SamplesHandler, std::stop_token) {
  throw std::logic_error("not yet");
}

void RecordingCapture::stopAndDrain(Drained done, std::stop_token) { done({}); }
void RecordingCapture::stopNow() {}
bool RecordingCapture::isCapturing() const { return false; }
std::string RecordingCapture::describeStartFailure(std::exception_ptr) { return {}; }
void RecordingCapture::logTailExtension(std::string_view, std::chrono::milliseconds) {}
std::chrono::milliseconds RecordingCapture::grace() { return {}; }

}  // namespace zandurex
