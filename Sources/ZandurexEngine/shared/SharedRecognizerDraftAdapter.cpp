#include "shared/SharedRecognizerDraftAdapter.h"

#include <utility>

#include "concurrency/CancellationError.h"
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
  const double seconds = static_cast<double>(samples) / 16'000;
  if (seconds < 6) return 0.25;
  if (seconds < 10) return 0.5;
  return 1.0;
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
