#include "Dictation/RecordingWarmUp.h"

namespace zandurex {

RecordingWarmUp::Outcome RecordingWarmUp::Outcome::started(std::shared_ptr<AudioCapture> capture,
                                                           std::shared_ptr<SpeechChunkBuffer> chunkBuffer) {
  return {Kind::started, std::move(capture), std::move(chunkBuffer), {}};
}

RecordingWarmUp::Outcome RecordingWarmUp::Outcome::failed(std::string reason) {
  return {Kind::failed, nullptr, nullptr, std::move(reason)};
}

RecordingWarmUp::Outcome RecordingWarmUp::Outcome::superseded() { return {}; }

void RecordingWarmUp::run(Plan, std::int64_t, const GenerationOwner&, RecordingWarmUpContext&,
                          RecordingCapture::SamplesHandler, std::stop_token,
                          std::function<void(Outcome)> completion) {
  completion(Outcome::failed(cancelledReason));
}

RecordingCapture::FirstSound RecordingWarmUp::firstSoundAnnouncement(
    std::function<void()>, std::function<DictationSound()>,
    std::function<void(DictationSound, std::stop_token, std::function<void()>)>, PlaySound) {
  return [](std::stop_token, std::function<void()> done) { done(); };
}

}  // namespace zandurex
