#include "shared/SharedRecognizerDraftAdapter.h"

#include <utility>

#include "concurrency/CancellationError.h"
#include "live/LiveDraftModel.h"
#include "shared/SharedRecognizer.h"

namespace zandurex {

SharedRecognizerDraftAdapter::SharedRecognizerDraftAdapter(SharedRecognizer& recognizer,
                                                           RecognitionWorkScheduler& scheduler,
                                                           RecognitionChannelID channel)
    : SharedRecognizerDraftAdapter(
          [&recognizer](std::span<const float> samples) { return recognizer.recognizeDraftIfCoreML(samples); },
          scheduler, std::move(channel)) {}

SharedRecognizerDraftAdapter::SharedRecognizerDraftAdapter(Draft draft, RecognitionWorkScheduler& scheduler,
                                                           RecognitionChannelID channel,
                                                           RecognitionWorkScheduler::Clock now)
    : draft_(std::move(draft)), scheduler_(scheduler), channel_(std::move(channel)), now_(std::move(now)) {}

double SharedRecognizerDraftAdapter::expirySeconds(std::size_t samples) {
  // A draft is worth having only until the dictation's next draft step.
  return LiveDraftModel::stepMilliseconds(LiveDraftModel::Pace::dictation, static_cast<double>(samples) / 16'000) / 1000;
}

std::optional<RecognizedAudio> SharedRecognizerDraftAdapter::recognizeDraftAudio(std::span<const float> samples,
                                                                                  std::stop_token caller) {
  const double expiresAt = now_() + expirySeconds(samples.size());
  auto answer = scheduler_.runDraft(
      RecognitionConsumer::dictation, channel_, expiresAt,
      [this, samples, caller] {
        if (caller.stop_requested()) throw CancellationError();
        return draft_(samples);
      },
      caller);
  if (!answer) return std::nullopt;
  return std::move(*answer);
}

}  // namespace zandurex
