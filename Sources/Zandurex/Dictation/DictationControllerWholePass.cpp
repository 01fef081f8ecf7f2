#include <exception>

#include "Dictation/DictationController.h"
#include "Dictation/DictationFinalClaimCleanup.h"
#include "Dictation/DictationTailRace.h"
#include "Dictation/DictationJournalText.h"
#include "audio/InputGain.h"
#include "concurrency/Clocks.h"
#include "dictation/DictationWholePass.h"
#include "scheduling/RecognitionWorkScheduler.h"

namespace zandurex {

namespace {

// A recognition that failed, as the race's answer.
struct WholeAnswer {
  std::optional<std::string> text;
};

}  // namespace

void DictationController::stopText(MainQueue& queue, const std::string& joined, const CapturedAudio& audio,
                                   bool attenuates, bool fallback, std::stop_token stop, Recognize recognize,
                                   std::function<void(const std::string&)> log,
                                   std::function<void(std::string)> done) {
  const double audioSeconds = audio.sampleRate > 0 ? double(audio.samples.size()) / audio.sampleRate : 0;
  const auto plan = DictationWholePass::plan(audioSeconds, audio.overflowed, fallback);
  if (!plan.runs) {
    log("надиктовка: целый проход пропущен — " + journalSeconds(audioSeconds) + " звука" +
        (audio.overflowed ? ", звук сеанса выброшен по переполнению" : ""));
    return done(joined);
  }
  auto samples = audio.floatSamples();
  if (attenuates) samples = InputGain::attenuated(std::move(samples));
  const double started = Clocks::monotonicSeconds();
  DictationTailRace::first<WholeAnswer>(
      queue, std::chrono::duration_cast<std::chrono::milliseconds>(plan.deadline), std::move(stop),
      [samples = std::move(samples), recognize = std::move(recognize)](
          std::stop_token, std::function<void(WholeAnswer)> answer) mutable {
        recognize(std::move(samples), [answer](std::optional<std::string> text) { answer({std::move(text)}); });
      },
      [joined, audioSeconds, started, log, done](std::optional<WholeAnswer> whole) {
        const auto pick = DictationWholePass::pick(joined, whole ? whole->text : std::nullopt);
        const std::string choice = pick.usedWhole ? "целый" : !whole ? "склейка (срок или отмена)" : "склейка";
        log("надиктовка: целый проход — " + journalSeconds(audioSeconds) + " звука за " +
            journalSeconds(Clocks::monotonicSeconds() - started) + ", взят " + choice);
        done(pick.text);
      });
}

// The whole pass waits its turn at the scheduler like every chunk.
void DictationController::recognizeWhole(std::vector<float> samples,
                                         std::function<void(std::optional<std::string>)> done) {
  auto& scheduler = dependencies_.recognitionScheduler;
  auto claim = std::make_shared<DictationFinalClaimCleanup>(
      scheduler, scheduler.claimFinal(RecognitionConsumer::dictation, recognitionChannel_));
  offMain([this, claim, samples = std::move(samples), &scheduler, transcribe = dependencies_.recognizer.transcribe,
           done = std::move(done)] {
    std::optional<std::string> text;
    std::optional<std::string> failure;
    try {
      text = scheduler.runFinal(claim->ticket(), [&] { return transcribe(samples).text; });
    } catch (const std::exception& error) {
      failure = error.what();
    }
    claim->finish();
    return std::function<void()>([this, text = std::move(text), failure = std::move(failure), done] {
      if (failure) journal("надиктовка: целый проход упал — " + *failure);
      done(text);
    });
  });
}

}  // namespace zandurex
