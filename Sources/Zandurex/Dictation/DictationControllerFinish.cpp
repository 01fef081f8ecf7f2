
#include "Dictation/DictationController.h"
#include "Dictation/DictationTailRun.h"
#include "Dictation/RecordingCapture.h"
#include "Dictation/DictationJournalText.h"
#include "HUD/DictationHUDPanel.h"
#include "app/Uuid.h"
#include "dictation/DictationTranscript.h"
#include "prompts/StyleGroups.h"
#include "service/LanguageCode.h"

namespace zandurex {

namespace {

// The paste road's fixed 0.25 s after the paste, for the timing line.
constexpr double kAfterPasteFloor = 0.25;
constexpr double kMessageFlashSeconds = 4;
constexpr double kRefusalBaseSeconds = 6;

}  // namespace

// One run of the finishing road; every continuation holds it.
struct DictationController::FinishingRun {
  HotkeyCombo combo = HotkeyCombo::optionSpace;
  std::string sessionID;
  std::stop_token stop;
  std::shared_ptr<SpaceVoicePaste> offer;
  std::shared_ptr<SpeechChunkBuffer> chunkBuffer;
  double listened = 0;
  double wait = 0;
};

bool DictationController::isSuperseded(const FinishingRun& run) const {
  return recognitionSessionID_ != run.sessionID;
}

void DictationController::finishRecording(HotkeyCombo combo) {
  auto run = std::make_shared<FinishingRun>();
  run->combo = combo;
  run->sessionID = recognitionSessionID_;
  if (finishingTask_) run->stop = finishingTask_->get_token();
  setState(State::finishing());
  endLiveDraft("стоп");
  indicator().showFinishing();
  run->chunkBuffer = session_.chunkBuffer;
  dependencies_.recordingCapture.stopAndDrain(
      [this, alive = std::weak_ptr(lifetime_), run](std::chrono::milliseconds listened) {
        if (!alive.lock()) return;
        run->listened = std::chrono::duration<double>(listened).count();
        if (isSuperseded(*run)) return finishingExit(run);
        RecordingCapture::logTailExtension("надиктовка", listened);
        finishChunkPath(run);
      },
      run->stop);
}

void DictationController::finishChunkPath(const std::shared_ptr<FinishingRun>& run) {
  const auto waitForPieces = [this, alive = std::weak_ptr(lifetime_), run] {
    if (!alive.lock()) return;
    const double waitStart = dependencies_.now();
    whenRecognitionsEnd([this, run, waitStart] {
      if (isSuperseded(*run)) return finishingExit(run);
      run->wait = dependencies_.now() - waitStart;
      pendingRecognitions_.clear();
      recognitionChain_.reset();
      const std::vector<std::string> pieces = std::exchange(pieces_, {});
      if (pieces.empty()) {
        journal("надиктовка: речи не было, в историю не пишем");
        reportFailure(recognitionFailed_ ? DictationFailureReason::modelLoad : DictationFailureReason::noSpeech);
        return finishingExit(run);
      }
      const std::string joined = DictationTranscript::join(pieces).value_or(pieces.front());
      const bool attenuates = dependencies_.attenuatesRecognitionInput && dependencies_.attenuatesRecognitionInput();
      stopText(
          dependencies_.mainQueue, joined, dependencies_.lastDictation->peekSession(), attenuates, false, run->stop,
          [this, alive = std::weak_ptr(lifetime_)](std::vector<float> samples,
                                                   std::function<void(std::optional<std::string>)> done) {
            if (alive.lock()) recognizeWhole(std::move(samples), std::move(done));
          },
          [this](const std::string& line) { journal(line); },
          [this, alive = std::weak_ptr(lifetime_), run](std::string text) {
            if (!alive.lock()) return;
            if (run->stop.stop_requested()) {
              recordCancelledDictation();
              return finishingExit(run);
            }
            prepareText(run, text);
          });
    });
  };
  if (!run->chunkBuffer) return waitForPieces();
  // The open chunk is closed behind the appends still under way.
  chunker_.post([this, alive = std::weak_ptr(lifetime_), &queue = dependencies_.mainQueue, buffer = run->chunkBuffer,
                 waitForPieces] {
    std::optional<SpeechChunkEvent> last;
    try {
      last = buffer->flush();
    } catch (const std::exception&) {
      // The detector failed on the rest: the chunks so far stand.
    }
    queue.post([this, alive, last = std::move(last), waitForPieces]() mutable {
      if (!alive.lock()) return;
      if (last) recognize(std::move(*last));
      waitForPieces();
    });
  });
}

void DictationController::prepareText(const std::shared_ptr<FinishingRun>& run, const std::string& recognized) {
  std::string text = withoutForeignSignatures(recognized);
  if (run->combo != HotkeyCombo::promptDictation && dependencies_.voicePunctuation) {
    text = dependencies_.voicePunctuation(text);
  }
  if (text.empty()) {
    reportFailure(DictationFailureReason::noSpeech);
    return finishingExit(run);
  }
  DictationTailRun::start(
      dependencies_.mainQueue, {run->combo, text, [this] { return lastDetectedSpokenLanguage_; }}, run->stop,
      [this, alive = std::weak_ptr(lifetime_), text, combo = run->combo](
          std::stop_token stop, std::function<void(TailOutcome)> done) {
        if (alive.lock()) resolveTail(text, combo, stop, std::move(done));
      },
      [this](const std::string& line) { journal(line); },
      [this, alive = std::weak_ptr(lifetime_), run](TailOutcome outcome) {
        if (alive.lock()) afterTail(run, std::move(outcome));
      });
}

void DictationController::afterTail(const std::shared_ptr<FinishingRun>& run, TailOutcome outcome) {
  const double latency = dependencies_.now() - finishingStartedAt_;
  if (outcome.promptCancelled) {
    journal("надиктовка: промпт отменён в попапе, текст не вставлен");
    addCancelledRecord();
    reportFailure(DictationFailureReason::cancelled);
    return finishingExit(run);
  }
  auto refusal = TailOutcome::tailRefusal(outcome, run->combo, dependencies_.style());
  if (refusal) indicator().showMessage(*refusal);
  if (run->stop.stop_requested()) {
    journal("надиктовка: отменено во время стилизации, текст не вставлен");
    addCancelledRecord();
    const auto code = outcome.detectedLanguage ? languageCode(*outcome.detectedLanguage) : std::string();
    reportFailure(DictationFailureReason::cancelled, code.empty() ? "unknown" : code);
    return finishingExit(run);
  }
  journal("надиктовка: хвост " + journalSeconds(dependencies_.now() - finishingStartedAt_) + " — ожидание кусков " +
          journalSeconds(run->wait) + "; за сеанс распознавание " + journalSeconds(recognizeElapsed_) + ", перевод " +
          journalSeconds(translateElapsed_) + ", стиль " + journalSeconds(styleElapsed_) + "; пол: тишина после стопа " +
          journalSeconds(run->listened) + ", вставка " +
          std::to_string(dependencies_.settings().clamped().pasteDelayMilliseconds()) + " мс + " +
          journalSeconds(kAfterPasteFloor));
  InsertedDictation inserted = insertedDictation(run->combo, outcome);
  inserted.latency = latency;
  inserted.reportable = reportable(run->combo, outcome, dependencies_.lastDictation->takeSession());
  insertOutcome(run, outcome, std::move(inserted), std::move(refusal));
}

void DictationController::insertOutcome(const std::shared_ptr<FinishingRun>& run, const TailOutcome& outcome,
                                        InsertedDictation inserted, std::optional<std::string> refusal) {
  const auto insert = [this, alive = std::weak_ptr(lifetime_), run, outcome, inserted = std::move(inserted),
                       refusal = std::move(refusal)](const std::optional<InstantTargetMemory>& memory) {
    if (!alive.lock()) return;
    if (isSuperseded(*run) || run->stop.stop_requested()) return finishingExit(run);
    insertReleasingPanel(outcome.textToPaste, outcome.promptModeTargetPid, memory, run->offer, run->stop,
                         [this, alive, run, outcome, inserted, refusal](PasteProgress progress) {
                           if (alive.lock()) afterPaste(run, outcome, inserted, refusal, std::move(progress));
                         });
  };
  // The field of the press, unless the prompt named its own target.
  const auto lookup = session_.instantTargetLookup;
  if (outcome.promptModeTargetPid || !lookup) return insert(std::nullopt);
  lookup->then(insert);
}

void DictationController::afterPaste(const std::shared_ptr<FinishingRun>& run, const TailOutcome& outcome,
                                     const InsertedDictation& inserted, std::optional<std::string> refusal,
                                     PasteProgress progress) {
  const auto notice = TailOutcome::translationNotice(outcome);
  const std::int64_t g = generation_;
  const auto isCurrent = [this, alive = std::weak_ptr(lifetime_), g] { return alive.lock() && generation_ == g; };
  const auto settled = [this, alive = std::weak_ptr(lifetime_), run, refusal](std::optional<std::string> key,
                                                                              bool shown) {
    if (alive.lock()) settleHUD(run, refusal, std::move(key), shown);
  };
  if (!progress.pasteSent) {
    const DictationInsertion insertion = *progress.finished;
    auto key = finishInsertion(insertion, inserted, true);
    if (insertion == DictationInsertion::clipboardOnly && notice) {
      return indicator().showTranslationNotice(*notice, false, true, "hud.insertClipboardOnly", isCurrent,
                                               [settled, key](bool shown) { settled(key, shown); });
    }
    return settled(std::move(key), false);
  }
  if (!notice) {
    // The rest of the paste runs on; the HUD is released now.
    progress.pending->result.then([this, alive = std::weak_ptr(lifetime_), g, inserted](
                                      const std::optional<DictationInsertion>& answered) {
      if (!alive.lock() || !answered) return;
      const DictationInsertion insertion = *answered;
      const bool current = generation_ == g;
      const auto key = finishInsertion(insertion, inserted, current);
      if (key && current && state_.kind() == State::Kind::idle) indicator().flash(*key, kMessageFlashSeconds);
    });
    return settled(std::nullopt, false);
  }
  progress.pending->result.then([this, alive = std::weak_ptr(lifetime_), g, inserted, notice, isCurrent, settled,
                                 stop = run->stop](const std::optional<DictationInsertion>& answered) {
    if (!alive.lock() || !answered) return;
    const DictationInsertion insertion = *answered;
    const bool current = generation_ == g;
    const auto key = finishInsertion(insertion, inserted, current);
    if (!current || stop.stop_requested()) return settled(std::nullopt, false);
    if (insertion == DictationInsertion::clipboardOnly) {
      return indicator().showTranslationNotice(*notice, false, true, "hud.insertClipboardOnly", isCurrent,
                                               [settled](bool shown) { settled(std::nullopt, shown); });
    }
    if (key) {
      indicator().flash(*key, kMessageFlashSeconds);
      return settled(std::nullopt, true);
    }
    indicator().showTranslationNotice(*notice, insertion == DictationInsertion::pasted, true, std::nullopt,
                                      isCurrent, [settled](bool shown) { settled(std::nullopt, shown); });
  });
}

void DictationController::settleHUD(const std::shared_ptr<FinishingRun>& run, std::optional<std::string> refusal,
                                    std::optional<std::string> key, bool noticeShown) {
  const auto finish = [this, alive = std::weak_ptr(lifetime_), run, key, noticeShown] {
    if (!alive.lock()) return;
    if (!noticeShown) {
      if (key) {
        indicator().flash(*key, kMessageFlashSeconds);
      } else {
        hideAllPanels();
      }
    }
    unregisterEscape();
    closeFinishing(run);
  };
  if (!refusal || noticeShown || run->stop.stop_requested()) return finish();
  // The refusal stays readable before the panel changes again; a cancel
  // cuts the wait short.
  const double wait = indicator().displaySeconds(kRefusalBaseSeconds, *refusal);
  auto once = std::make_shared<std::function<void()>>(finish);
  auto& queue = dependencies_.mainQueue;
  const TimerId timer = queue.after(std::chrono::milliseconds(static_cast<std::int64_t>(wait * 1000)), [once] {
    if (auto step = std::exchange(*once, nullptr)) step();
  });
  auto onStop = std::make_shared<std::stop_callback<std::function<void()>>>(
      run->stop, std::function<void()>([&queue, timer, weak = std::weak_ptr(once)] {
        queue.post([&queue, timer, weak] {
          const auto pending = weak.lock();
          if (!pending) return;
          queue.cancel(timer);
          if (auto step = std::exchange(*pending, nullptr)) step();
        });
      }));
  // The stop callback lives as long as the wait.
  *once = [finish, onStop] { finish(); };
}

void DictationController::finishingExit(const std::shared_ptr<FinishingRun>& run) {
  hideAllPanels();
  unregisterEscape();
  closeFinishing(run);
  if (run->offer) run->offer->decline("итог не дошёл до вставки");
}

void DictationController::closeFinishing(const std::shared_ptr<FinishingRun>& run) {
  if (isSuperseded(*run)) return;
  setState(State::idle());
  finishingTask_.reset();
  dependencies_.lastDictation->dropSession();
  resetSession();
}

void DictationController::hideAllPanels() {
  if (indicator_) indicator_->hide();
}

void DictationController::reportFailure(DictationFailureReason reason, std::string language) {
  if (dependencies_.onDictationFailed) dependencies_.onDictationFailed({reason, std::move(language), "none"});
}

void DictationController::addCancelledRecord() {
  const double now = dependencies_.now();
  const double wall = dependencies_.wallNow ? dependencies_.wallNow() : now;
  dependencies_.history->add(
      {newUuidString(), wall - (now - recordingStartedAt_), "history.source.dictation", {}, DictationOutcome::cancelled,
       std::nullopt});
}

void DictationController::recordCancelledDictation() {
  journal("надиктовка: отменено во время целого прохода, текст не вставлен");
  addCancelledRecord();
  reportFailure(DictationFailureReason::cancelled);
}

InsertedDictation DictationController::insertedDictation(HotkeyCombo combo, const TailOutcome& outcome) const {
  InsertedDictation inserted;
  inserted.combo = combo;
  inserted.repaired = outcome.repaired;
  inserted.detectedLanguage = outcome.detectedLanguage;
  inserted.textToPaste = outcome.textToPaste;
  inserted.translatedResult = outcome.translatedResult;
  inserted.promptModeAnswer = outcome.promptModeAnswer;
  inserted.recordingStartedAt = recordingStartedAt_;
  inserted.finishingStartedAt = finishingStartedAt_;
  inserted.recognizeElapsed = recognizeElapsed_;
  inserted.translateElapsed = translateElapsed_;
  inserted.styleElapsed = styleElapsed_;
  inserted.rememberedLanguage = lastDetectedSpokenLanguage_;
  inserted.timedOut = outcome.timedOut;
  return inserted;
}

std::optional<LastDictation> DictationController::reportable(HotkeyCombo combo, const TailOutcome& outcome,
                                                             CapturedAudio audio) const {
  if (combo == HotkeyCombo::promptDictation) return std::nullopt;
  const bool translated = combo == HotkeyCombo::optionCtrlSpace;
  LastDictation dictation;
  dictation.id = newUuidString();
  dictation.mode = translated ? LastDictation::Mode::dictationTranslate : LastDictation::Mode::dictation;
  dictation.recognized = outcome.repaired;
  const auto spoken = translated && !outcome.detectedLanguage ? lastDetectedSpokenLanguage_ : outcome.detectedLanguage;
  if (spoken && !languageCode(*spoken).empty()) dictation.sourceLanguage = languageCode(*spoken);
  if (translated) {
    if (outcome.translatedResult) {
      dictation.translated = outcome.translatedResult->text;
      dictation.targetLanguage = languageCode(outcome.translatedResult->languageCode);
    } else {
      dictation.targetLanguage = std::string(code(dependencies_.style().target));
    }
  }
  dictation.samples = std::move(audio.samples);
  dictation.sampleRate = audio.sampleRate;
  dictation.audioDropped = audio.overflowed;
  return dictation;
}

}  // namespace zandurex
