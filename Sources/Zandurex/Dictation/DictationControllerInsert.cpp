#include "Dictation/DictationAfterPaste.h"
#include "Dictation/DictationController.h"
#include "HUD/DictationHUDPanel.h"
#include "service/LanguageCode.h"
#include "shared/SharedRecognizer.h"
#include "usage/UsageCounters.h"

namespace zandurex {

void DictationController::insertReleasingPanel(const std::string& text, std::optional<std::int32_t> targetPid,
                                               std::optional<InstantTargetMemory> restoring,
                                               std::shared_ptr<SpaceVoicePaste> offer, std::stop_token stop,
                                               std::function<void(PasteProgress)> done) {
  if (!dependencies_.insertFinalText) return done({false, nullptr, DictationInsertion::failed});
  const auto delay = std::chrono::milliseconds(dependencies_.settings().clamped().pasteDelayMilliseconds());
  auto pending = std::make_shared<PasteProgress::Pending>();
  // The caller hears once: at the sent paste, or at the end without one.
  auto answer = std::make_shared<std::function<void(PasteProgress)>>(std::move(done));
  // A stop of the caller reaches the paste task too.
  auto forward = std::make_shared<std::stop_callback<std::function<void()>>>(
      std::move(stop), std::function<void()>([pending] { pending->cancel.request_stop(); }));
  DictationInsert::Request request{text, delay, targetPid, std::move(restoring), {}, std::move(offer)};
  request.onPasteSent = [answer, pending] {
    if (auto caller = std::exchange(*answer, nullptr)) caller({true, pending, std::nullopt});
  };
  dependencies_.insertFinalText(std::move(request), pending->cancel.get_token(),
                                [answer, pending, forward](DictationInsertion insertion) {
                                  if (auto caller = std::exchange(*answer, nullptr)) {
                                    return caller({false, nullptr, insertion});
                                  }
                                  pending->result.answer(insertion);
                                });
}

std::optional<std::string> DictationController::finishInsertion(DictationInsertion insertion,
                                                                const InsertedDictation& inserted,
                                                                bool remembersAsLast) {
  const auto label = dependencies_.pasteLastLabel ? dependencies_.pasteLastLabel() : std::nullopt;
  DictationAfterPaste::Memory memory{
      lastDictationText_,
      *dependencies_.lastDictation,
      *dependencies_.history,
      dependencies_.onDictationFinished,
      [this](const std::string& line) { journal(line); },
      std::string(SharedRecognizer::modelSlug),
      dependencies_.recognitionCompute ? dependencies_.recognitionCompute() : std::nullopt,
      dependencies_.now,
      dependencies_.wallNow,
  };
  auto key = DictationAfterPaste::finish(memory, insertion, inserted, remembersAsLast, label.has_value());
  if (key == "hud.insertNoField") indicator().setPasteLastHotkey(label);
  return key;
}

void DictationController::pasteLastDictation() {
  if (!lastDictationText_ || !dependencies_.insertFinalText) return;
  const auto delay = std::chrono::milliseconds(dependencies_.settings().clamped().pasteDelayMilliseconds());
  // Paste-last shows nothing, records nothing and counts nothing.
  dependencies_.insertFinalText({*lastDictationText_, delay, std::nullopt, std::nullopt, {}, nullptr}, {},
                                [](DictationInsertion) {});
}

void DictationController::translate(const std::string& text, const std::string& from, const std::string& to,
                                    std::stop_token stop, std::function<void(TranslationAttempt)> done) {
  auto answer = std::make_shared<std::function<void(TranslationAttempt)>>(std::move(done));
  translationQueue_.enqueue(
      stop,
      [this, alive = std::weak_ptr(lifetime_), text, from, to, stop, answer](std::function<void()> finished) {
        const std::int64_t g = generation_;
        const double started = dependencies_.now();
        const auto end = [this, alive, g, started, answer, finished](TranslationAttempt attempt) {
          if (alive.lock() && generation_ == g) translateElapsed_ += dependencies_.now() - started;
          finished();
          (*answer)(std::move(attempt));
        };
        if (hasSameLanguageCode(from, to)) return end(TranslationAttempt::text(text));
        TranslationService::PreparationChange onPreparation;
        if (currentSessionUsesTranslationHUD_) {
          onPreparation = [this, alive](bool started, const std::string& resource) {
            if (!alive.lock()) return;
            if (started) {
              sessionIndicator().showDownloading(resource, true);
            } else {
              sessionIndicator().endDownloading();
            }
          };
        }
        dependencies_.translationService.attempt(text, from, to, TranslationQuality::final, std::move(onPreparation),
                                                 stop, end);
      },
      [answer] { (*answer)(TranslationAttempt::failed(TranslationFailureReason::cancelled)); });
}

}  // namespace zandurex
