#include <utility>

#include "Dictation/DictationChunkTask.h"
#include "Dictation/DictationController.h"
#include "HUD/DictationHUDPanel.h"
#include "dictation/DictationTranscript.h"
#include "prompts/StyleGroups.h"
#include "text/Trimming.h"

// Hands-free dictation: the pipeline from a recognised piece to the end of
// the remembered field, and the two ways a session ends.
namespace zandurex {

namespace {

constexpr double kMessageSeconds = 4;
constexpr auto kCaretKeySettle = std::chrono::milliseconds(40);

}  // namespace

void DictationController::startSecretaryPipeline() {
  const std::int64_t generation = generation_;
  const auto& hooks = dependencies_.secretaryHooks;
  auto started = [this, alive = std::weak_ptr(lifetime_), generation](std::shared_ptr<SecretaryTargetTracker> target) {
    if (!alive.lock() || generation_ != generation) return;
    // Pieces recognised so far land in `pieces_` first: the field is known
    // once every recognition begun before it has ended.
    whenRecognitionsEnd([this, alive, generation, target = std::move(target)] {
      if (!alive.lock() || generation_ != generation) return;
      session_.secretary.target = target;
      session_.secretaryStarted = true;
      if (!target) {
        journal("секретарь: поле не найдено — вставлю, когда остановят");
        if (state_.isActive()) sessionIndicator().setListeningKey("hud.secretaryNoTarget");
      }
      for (auto& piece : std::exchange(pieces_, {})) queueSecretaryPiece(std::move(piece));
    });
  };
  if (hooks.focusedTarget) {
    hooks.focusedTarget(std::move(started));
  } else {
    onMain([started = std::move(started)] { started(nullptr); });
  }
}

void DictationController::queueSecretaryPiece(std::string piece) {
  session_.secretary.queue.push_back(std::move(piece));
  writeNextSecretaryPiece();
}

void DictationController::writeNextSecretaryPiece() {
  auto& secretary = session_.secretary;
  if (secretary.writing) return;
  if (secretary.queue.empty()) {
    for (auto& then : std::exchange(secretary.whenIdle, {})) onMain(std::move(then));
    return;
  }
  secretary.writing = true;
  const std::string piece = std::move(secretary.queue.front());
  secretary.queue.pop_front();
  const std::int64_t generation = generation_;
  handleSecretaryPiece(piece, [this, generation] {
    if (generation_ != generation) return;
    session_.secretary.writing = false;
    writeNextSecretaryPiece();
  });
}

void DictationController::whenSecretaryIdle(std::function<void()> then) {
  session_.secretary.whenIdle.push_back(std::move(then));
  writeNextSecretaryPiece();
}

void DictationController::handleSecretaryPiece(const std::string& piece, std::function<void()> done) {
  ++session_.recognizedCount;
  session_.lastOriginalPiece = piece;
  std::string text = piece;
  if (dependencies_.improvesDictation && dependencies_.improvesDictation() && dependencies_.currentTerms) {
    text = TermImprovement::substitutedBlindly(text, dependencies_.currentTerms());
  }
  if (dependencies_.voicePunctuation) text = dependencies_.voicePunctuation(text);
  text = withoutForeignSignatures(text);
  if (auto language = dependencies_.detectLanguage(text, {}, lastDetectedSpokenLanguage_)) {
    lastDetectedSpokenLanguage_ = std::move(language);
  }
  const DictationLine line{text, lastDetectedSpokenLanguage_, std::nullopt, std::nullopt};
  if (session_.secretary.target) return insertSecretaryPiece(text, line, std::move(done));
  session_.secretary.progress.heldForStop.push_back(text);
  session_.secretary.progress.pendingLines.push_back(line);
  done();
}

void DictationController::insertSecretaryPiece(const std::string& text, const DictationLine& line,
                                               std::function<void()> done) {
  const auto& hooks = dependencies_.secretaryHooks;
  const bool commandHeld = hooks.isCommandHeld && hooks.isCommandHeld();
  const bool secureInput = dependencies_.secureInputEnabled && dependencies_.secureInputEnabled();
  const std::int64_t generation = generation_;
  auto write = [this, alive = std::weak_ptr(lifetime_), generation, target = session_.secretary.target,
                progress = session_.secretary.progress, text, line, commandHeld, secureInput,
                done = std::move(done), &queue = dependencies_.mainQueue]() mutable {
    auto plan = writeSecretaryPiece(*target, progress, text, commandHeld, secureInput);
    queue.post([this, alive, generation, plan = std::move(plan), line, done = std::move(done)] {
      if (!alive.lock()) return;
      if (generation_ != generation) return done();
      applySecretaryWrite(plan, line, done);
    });
  };
  if (hooks.onFieldQueue) {
    hooks.onFieldQueue(std::move(write));
  } else {
    write();
  }
}

void DictationController::applySecretaryWrite(const SecretaryWritePlan& plan, const DictationLine& line,
                                              std::function<void()> done) {
  using Kind = SecretaryWritePlan::Kind;
  auto& progress = session_.secretary.progress;
  if (plan.endWriteRefused) {
    progress.endInsertUnavailable = true;
    journal("секретарь: поле не дописывается в конец без курсора — дальше курсор в конец и Ctrl+V");
  }
  switch (plan.kind) {
    case Kind::nothing:
      return done();
    case Kind::written:
      recordSecretaryWrite(line, plan.toAppend, plan.lastCharacter);
      return done();
    case Kind::paste:
      return pasteSecretaryPiece(plan, line, std::move(done));
    case Kind::waiting:
      if (plan.wait == SecretaryWritePlan::Wait::secureInput) {
        keepSecretaryPiece(plan.combined, line, "секретарь: в системе включён защищённый ввод — кусок ждёт");
        return done();
      }
      journal("секретарь: Ctrl+V нельзя — " + plan.focusReport + "; пишу в поле напрямую");
      keepSecretaryPiece(plan.combined, line, "секретарь: прямая запись в запомненное поле не удалась — кусок ждёт");
      session_.secretary.caretToEndWay.reset();
      sessionIndicator().showMessage("hud.focusChangedWait");
      return done();
    case Kind::gone:
      keepSecretaryPiece(plan.combined, line, "секретарь: целевое приложение исчезло — останавливаем сеанс");
      stopSecretarySession();
      return done();
  }
}

void DictationController::pasteSecretaryPiece(const SecretaryWritePlan& plan, const DictationLine& line,
                                              std::function<void()> done) {
  auto& secretary = session_.secretary;
  const std::int32_t pid = secretary.target->targetPID();
  const bool byKey = plan.caretNeedsKey && dependencies_.secretaryHooks.pressCaretToEnd;
  if (plan.caretMovedByField || byKey) {
    const std::string way = plan.caretMovedByField ? "через Accessibility" : "клавишей Ctrl+End";
    if (secretary.caretToEndWay != way) {
      secretary.caretToEndWay = way;
      journal("секретарь: курсор в конец поля " + way);
    }
  }
  if (byKey) dependencies_.secretaryHooks.pressCaretToEnd(pid);
  const std::int64_t generation = generation_;
  auto paste = [this, alive = std::weak_ptr(lifetime_), generation, plan, line, pid, done = std::move(done)]() mutable {
    if (!alive.lock()) return;
    if (generation_ != generation) return done();
    if (!dependencies_.insertFinalText) {
      keepSecretaryPiece(plan.combined, line, "секретарь: кусок не вставлен — вставить нечем, кусок ждёт");
      return done();
    }
    DictationInsert::Request request;
    request.text = plan.toAppend;
    request.delay = std::chrono::milliseconds(dependencies_.settings().clamped().pasteDelayMilliseconds());
    request.targetPid = pid;
    dependencies_.insertFinalText(
        std::move(request), {},
        [this, alive, generation, plan, line, done = std::move(done)](DictationInsertion insertion) {
          if (!alive.lock()) return;
          if (generation_ != generation) return done();
          if (insertion == DictationInsertion::pasted) {
            recordSecretaryWrite(line, plan.toAppend, plan.lastCharacter);
          } else {
            // Never dropped: the text waits for the next piece or the stop.
            keepSecretaryPiece(plan.combined, line,
                               "секретарь: кусок не вставлен (" + rawName(insertion) + ") — кусок ждёт, сеанс продолжается");
          }
          done();
        });
  };
  if (byKey) {
    dependencies_.mainQueue.after(kCaretKeySettle, std::move(paste));
  } else {
    paste();
  }
}

void DictationController::recordSecretaryWrite(const DictationLine& line, const std::string& toAppend,
                                               const std::string& lastCharacter) {
  auto& progress = session_.secretary.progress;
  const bool first = progress.recordWrite(line, toAppend, lastCharacter);
  sessionIndicator().clearMessage();
  sessionIndicator().setInsertedCount(int(progress.insertedCount));
  if (first && dependencies_.secretaryHooks.onFirstInsert) dependencies_.secretaryHooks.onFirstInsert();
}

void DictationController::keepSecretaryPiece(const std::string& combined, const DictationLine& line,
                                             const std::string& journalLine) {
  journal(journalLine);
  session_.secretary.progress.keepPending(combined, line);
}

void DictationController::stopSecretarySession() {
  endLiveDraft("смена цели");
  if (state_.kind() == State::Kind::finishing) return;
  abandonSessionTasks();
  hideAllPanels();
  dependencies_.recordingCapture.stopNow();
  dropRecognitions();
  session_.secretary.target.reset();
  const bool wasActive = state_.isActive();
  setState(State::idle());
  if (wasActive) {
    reportSecretaryUsage();
    handOverLeftover();
    const auto& progress = session_.secretary.progress;
    if (const auto outcome =
            historyOutcome(SecretaryStop::targetGone, session_.recognizedCount, progress.insertedCount)) {
      journal("секретарь: сеанс остановлен, распознано кусков: " + std::to_string(session_.recognizedCount) +
              ", вставлено: " + std::to_string(progress.insertedCount));
      addSecretaryRecord(*outcome, progress.insertedCount > 0 ? progress.secretaryLines : std::vector<DictationLine>{});
    }
  }
  resetSession();
}

void DictationController::finishSecretarySession(SecretaryStop stop) {
  const std::string sessionID = recognitionSessionID_;
  endLiveDraft("стоп");
  setState(State::finishing());
  if (session_.pollTask) session_.pollTask->request_stop();
  session_.pollTask.reset();
  sessionIndicator().showFinishing();
  auto superseded = [this, alive = std::weak_ptr(lifetime_), sessionID] {
    return !alive.lock() || recognitionSessionID_ != sessionID;
  };
  dependencies_.recordingCapture.stopAndDrain(
      [this, superseded, stop, buffer = session_.chunkBuffer](std::chrono::milliseconds listened) {
        if (superseded()) return;
        RecordingCapture::logTailExtension("секретарь", listened);
        closeOpenChunk(buffer, [this, superseded, stop] {
          whenRecognitionsEnd([this, superseded, stop] {
            if (superseded()) return;
            pendingRecognitions_.clear();
            recognitionChain_.reset();
            for (auto& piece : std::exchange(pieces_, {})) session_.secretary.queue.push_back(std::move(piece));
            whenSecretaryIdle([this, superseded, stop] {
              if (superseded()) return;
              salvagePendingPiece([this, superseded, stop] {
                if (superseded()) return;
                pasteHeldForStop([this, superseded, stop](auto held) {
                  if (superseded()) return;
                  endSecretarySession(stop, std::move(held));
                });
              });
            });
          });
        });
      });
}

void DictationController::endSecretarySession(
    SecretaryStop stop, std::optional<std::pair<DictationInsertion, std::vector<DictationLine>>> held) {
  session_.secretary.target.reset();
  // Whatever the field and the paste did not take goes to the clipboard.
  handOverLeftover();
  const auto key = held ? DictationInsertionEffect::of(held->first).hudMessageKey : std::nullopt;
  if (key) {
    if (indicator_) indicator_->hide();
    sessionIndicator().flash(*key, kMessageSeconds);
  } else {
    hideAllPanels();
  }
  reportSecretaryUsage();
  const auto& progress = session_.secretary.progress;
  if (held && held->first == DictationInsertion::clipboardOnly) {
    addSecretaryRecord(DictationOutcome::clipboardOnly, held->second);
  } else if (const auto outcome = historyOutcome(stop, session_.recognizedCount, progress.insertedCount)) {
    addSecretaryRecord(*outcome,
                       *outcome == DictationOutcome::pasted ? progress.secretaryLines : std::vector<DictationLine>{});
  } else {
    journal("секретарь: в историю не пишем — речи не было или ни одного куска не вставлено");
  }
  setState(State::idle());
  finishingTask_.reset();
  resetSession();
}

// The text that waited to be joined with a next piece gets a last direct
// append to the field; what the field refuses stays for the hand-over.
void DictationController::salvagePendingPiece(std::function<void()> then) {
  auto& secretary = session_.secretary;
  const auto& pending = secretary.progress.pendingPiece;
  if (!pending || pending->empty() || !secretary.target) return then();
  auto seam = DictationTranscript::seam(secretary.progress.lastInsertedCharacter, *pending);
  if (!seam) {
    secretary.progress.pendingPiece.reset();
    return then();
  }
  auto append = [this, alive = std::weak_ptr(lifetime_), target = secretary.target, seam = *seam,
                 then = std::move(then), &queue = dependencies_.mainQueue]() mutable {
    auto* field = dynamic_cast<AppendableTextTarget*>(target->lastKnown().get());
    const bool appended = field && field->append(seam.toAppend);
    queue.post([this, alive, appended, seam, then = std::move(then)] {
      if (!alive.lock()) return;
      if (appended) {
        auto& progress = session_.secretary.progress;
        // The waiting lines are already booked as pending; they move with
        // the text into the field.
        const bool first = progress.insertedCount == 0;
        progress.fullText += seam.toAppend;
        progress.secretaryLines.insert(progress.secretaryLines.end(), progress.pendingLines.begin(),
                                       progress.pendingLines.end());
        progress.pendingLines.clear();
        progress.lastInsertedCharacter = seam.lastCharacter;
        progress.pendingPiece.reset();
        ++progress.insertedCount;
        if (first && dependencies_.secretaryHooks.onFirstInsert) dependencies_.secretaryHooks.onFirstInsert();
      }
      then();
    });
  };
  if (dependencies_.secretaryHooks.onFieldQueue) {
    dependencies_.secretaryHooks.onFieldQueue(std::move(append));
  } else {
    append();
  }
}

void DictationController::pasteHeldForStop(
    std::function<void(std::optional<std::pair<DictationInsertion, std::vector<DictationLine>>>)> then) {
  auto& progress = session_.secretary.progress;
  if (session_.secretary.target || progress.heldForStop.empty()) return then(std::nullopt);
  const std::string text =
      DictationTranscript::join(progress.heldForStop).value_or(progress.heldForStop.front());
  auto lines = std::exchange(progress.pendingLines, {});
  if (!dependencies_.insertFinalText) return then(std::pair{DictationInsertion::failed, std::move(lines)});
  progress.heldForStop.clear();
  DictationInsert::Request request;
  request.text = text;
  request.delay = std::chrono::milliseconds(dependencies_.settings().clamped().pasteDelayMilliseconds());
  dependencies_.insertFinalText(
      std::move(request), {},
      [this, alive = std::weak_ptr(lifetime_), text, lines = std::move(lines),
       then = std::move(then)](DictationInsertion insertion) mutable {
        if (!alive.lock()) return;
        if (insertion != DictationInsertion::blockedBySecureInput) {
          const std::string trimmed = trimmedWhitespaceAndNewlines(text);
          if (!trimmed.empty()) lastDictationText_ = text;
        }
        auto& progress = session_.secretary.progress;
        if (insertion == DictationInsertion::pasted) {
          const bool first = progress.insertedCount == 0;
          progress.fullText += text;
          progress.secretaryLines.insert(progress.secretaryLines.end(), lines.begin(), lines.end());
          progress.insertedCount += std::int64_t(lines.size());
          if (first && !lines.empty() && dependencies_.secretaryHooks.onFirstInsert) {
            dependencies_.secretaryHooks.onFirstInsert();
          }
        } else {
          journal("секретарь: накопленное без поля не вставилось в поле — " + rawName(insertion));
        }
        then(std::pair{insertion, std::move(lines)});
      });
}

void DictationController::handOverLeftover() {
  auto& progress = session_.secretary.progress;
  const auto leftover = progress.leftover();
  if (!leftover) return;
  if (dependencies_.secretaryHooks.leaveInClipboard) dependencies_.secretaryHooks.leaveInClipboard(*leftover);
  journal("секретарь: отложенный кусок не вставлен до конца сеанса — текст перенесён в буфер обмена");
  progress.handedOver();
}

// Speech seconds are what reached recognition, not the recording's length:
// a session left open in silence must not count as speech.
void DictationController::reportSecretaryUsage() {
  if (session_.recognizedCount < 1 || !dependencies_.secretaryHooks.onFinished) return;
  const auto& progress = session_.secretary.progress;
  SecretaryCounters counters;
  counters.seconds = dependencies_.now() - recordingStartedAt_;
  counters.speechSeconds = progress.speechSeconds;
  counters.characters = std::int64_t(progress.fullText.size());
  counters.language = dependencies_.detectLanguage(progress.fullText, {}, std::nullopt).value_or("unknown");
  counters.recognizeElapsed = recognizeElapsed_;
  counters.compute = dependencies_.recognitionCompute ? dependencies_.recognitionCompute() : std::nullopt;
  dependencies_.secretaryHooks.onFinished(counters);
}

void DictationController::addSecretaryRecord(DictationOutcome outcome, std::vector<DictationLine> lines) {
  const double now = dependencies_.now();
  const double wall = dependencies_.wallNow ? dependencies_.wallNow() : now;
  dependencies_.history->add({newUuidString(), wall - (now - recordingStartedAt_), "history.source.dictation", {},
                              outcome, std::move(lines)});
}

}  // namespace zandurex
