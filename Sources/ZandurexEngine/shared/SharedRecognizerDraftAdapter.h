#pragma once
// The live draft's recognitions as dictation draft work of the scheduler,
// with a short expiry that grows with the audio, run on the shared
// recogniser when their turn comes. Any thread.
#include <functional>
#include <optional>
#include <span>

#include "live/LiveDraftRecognizing.h"
#include "scheduling/RecognitionWorkScheduler.h"

namespace zandurex {

class SharedRecognizer;

class SharedRecognizerDraftAdapter final : public LiveDraftRecognizing {
 public:
  // The draft recognition itself: none when the engine gives no drafts.
  using Draft = std::function<std::optional<RecognizedAudio>(std::span<const float>)>;

  SharedRecognizerDraftAdapter(SharedRecognizer& recognizer, RecognitionWorkScheduler& scheduler,
                               RecognitionChannelID channel);
  SharedRecognizerDraftAdapter(Draft draft, RecognitionWorkScheduler& scheduler, RecognitionChannelID channel,
                               RecognitionWorkScheduler::Clock now = &Clocks::bootSeconds);

  // Seconds after the request by which the draft must have started.
  static double expirySeconds(std::size_t samples);

  // Nothing when the scheduler declined or dropped the draft, or the
  // recogniser gave no draft; the two are not told apart.
  std::optional<RecognizedAudio> recognizeDraftAudio(std::span<const float> samples, std::stop_token caller) override;

 private:
  Draft draft_;
  RecognitionWorkScheduler& scheduler_;
  RecognitionChannelID channel_;
  RecognitionWorkScheduler::Clock now_;
};

}  // namespace zandurex
