#include "insertion/PasteInserter.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "bridge/CoreBridge.h"
#include "bridge/RequiredCall.h"
#include "concurrency/Clocks.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

using Kind = TextInsertion::Kind;
using Pid = PasteHAL::Pid;

const std::string kSecureInput = "включён защищённый ввод (поле пароля)";
const std::string kCancelledBeforeSend = "отменено до отправки ⌘V";
const std::string kNotDelivered = "не удалось создать событие ⌘V";
// The field is asked again on every fifth confirmation step.
constexpr int kStepsPerCheck = 5;

struct ConfirmationTiming {
  std::int64_t attempts = 0;
  std::int64_t restoreDelayMilliseconds = 0;
  std::int64_t stepMilliseconds = 0;
};
ZANDUREX_JSON_RECORD(ConfirmationTiming, attempts, restoreDelayMilliseconds, stepMilliseconds)

struct AnswerRelease {
  void operator()(char* answer) const { kolvi_string_free(answer); }
};

const ConfirmationTiming& timing() {
  static const ConfirmationTiming value = [] {
    const std::unique_ptr<char, AnswerRelease> answer(kolvi_paste_confirmation());
    if (!answer) coreContractBroken("kolvi_paste_confirmation");
    return requiredDecode<ConfirmationTiming>(answer.get(), "kolvi_paste_confirmation");
  }();
  return value;
}

enum class Signal { length, caret, notice };

std::string signalName(std::optional<Signal> signal) {
  if (!signal) return "НИКТО";
  switch (*signal) {
    case Signal::length:
      return "длина поля";
    case Signal::caret:
      return "курсор";
    case Signal::notice:
      return "уведомление";
  }
  return "НИКТО";
}

std::string seconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f с", value);
  return text;
}

}  // namespace

struct PasteInserter::PendingRestore {
  TimerId timer;
  std::int64_t written = 0;
  std::shared_ptr<const ClipboardSnapshot> snapshot;
};

// One call of insert: every step is a callback on the main queue holding the
// attempt alive until `done` has run.
class PasteInserter::Attempt : public std::enable_shared_from_this<Attempt> {
 public:
  Attempt(const PasteInserter& owner, std::string text, Pid targetPid, std::stop_token stop, Done done)
      : queue_(owner.queue_),
        hal_(owner.hal_),
        clipboard_(owner.clipboard_),
        options_(owner.options_),
        pending_(owner.pending_),
        text_(std::move(text)),
        targetPid_(targetPid),
        stop_(std::move(stop)),
        done_(std::move(done)) {}

  void start() {
    if (hal_.isSecureInputEnabled()) return finish({Kind::busy, kSecureInput});
    if (!hal_.isAllowedToPostEvents()) {
      clipboard_->writeTransient(text_);
      hal_.log("ВСТАВКА: нет права постить события — ⌘V не дошло бы никуда, текст оставлен в буфере обмена");
      return finish({Kind::notPermitted, {}});
    }
    started_ = Clocks::monotonicSeconds();
    hal_.focusedTarget([self = shared_from_this()](std::optional<FocusedTarget> focused) { self->withFocus(focused); });
  }

 private:
  void withFocus(const std::optional<FocusedTarget>& focused) {
    focusSpent_ = Clocks::monotonicSeconds() - started_;
    if (!focused) {
      hal_.log("ВСТАВКА: не удалось определить сфокусированный элемент — пробуем вслепую, в общий поток событий");
      return sendAndRestore(std::nullopt, nullptr, std::nullopt, Kind::insertedBlind);
    }
    const Pid process = targetPid_ ? targetPid_ : Pid(focused->pid);
    if (focused->acceptsText) {
      return sendAndRestore(process, std::dynamic_pointer_cast<InspectableTextTarget>(focused->target), focused->role,
                            Kind::sentWithoutConfirmation);
    }
    const std::string role = focused->role.value_or("неизвестна");
    const std::string name = hal_.applicationName(focused->pid);
    if (!focused->isWebContent) {
      hal_.log("ВСТАВКА: под фокусом названо не поле — роль " + role + " в «" + name + "»; ⌘V шлём всё равно");
      return sendAndRestore(process, nullptr, focused->role, Kind::insertedBlind);
    }
    hal_.log("ВСТАВКА: веб-страница называет фокусом не поле — роль " + role + " в «" + name +
             "», отправляем ⌘V без подтверждения");
    sendAndRestore(focused->pid, nullptr, focused->role, Kind::sentWithoutConfirmation);
  }

  void sendAndRestore(Pid pid, std::shared_ptr<InspectableTextTarget> field, std::optional<std::string> role,
                      Kind whenUnconfirmed) {
    pid_ = pid;
    field_ = std::move(field);
    role_ = std::move(role);
    whenUnconfirmed_ = whenUnconfirmed;
    takeSnapshot();
    hal_.primePaste(pid_, [self = shared_from_this()] {
      self->clipboard_->writeTransient(self->text_);
      self->written_ = self->clipboard_->changeCount();
      self->queue_.after(self->options_.delay, [self] { self->afterDelay(); });
    });
  }

  // The user's content: when an earlier attempt still waits to give it back
  // and the clipboard holds that attempt's text, its snapshot is the real one.
  void takeSnapshot() {
    if (pending_->has_value()) {
      PendingRestore& earlier = **pending_;
      queue_.cancel(earlier.timer);
      if (clipboard_->changeCount() == earlier.written) snapshot_ = earlier.snapshot;
      pending_->reset();
    }
    if (!snapshot_) snapshot_ = clipboard_->snapshot();
  }

  void afterDelay() {
    if (stop_.stop_requested()) {
      hal_.log("ВСТАВКА: отменено во время ожидания перед ⌘V — текст остался только в буфере обмена");
      return leaveText({Kind::clipboardOnly, kCancelledBeforeSend});
    }
    if (hal_.isSecureInputEnabled()) {
      hal_.log("ВСТАВКА: защищённый ввод включился перед самой отправкой ⌘V — не отправляем");
      return leaveText({Kind::busy, kSecureInput});
    }
    questionsStarted_ = Clocks::monotonicSeconds();
    if (!field_) return deliver();
    hal_.ask([field = field_] { return field->characterCount(); },
             [self = shared_from_this()](std::optional<std::int64_t> length) {
               self->lengthBefore_ = length;
               self->hal_.ask([field = self->field_] { return field->caretOffset(); },
                              [self](std::optional<std::int64_t> caret) {
                                self->caretBefore_ = caret;
                                self->deliver();
                              });
             });
  }

  void deliver() {
    questionsSpent_ = Clocks::monotonicSeconds() - questionsStarted_;
    if (field_) {
      std::weak_ptr<bool> notice = notice_;
      observation_ = field_->observeChanges([notice] {
        if (const auto fired = notice.lock()) *fired = true;
      });
    }
    hal_.sendPaste(pid_, [self = shared_from_this()](bool sent) { self->afterSend(sent); });
  }

  void afterSend(bool sent) {
    if (!sent) {
      hal_.log("ВСТАВКА: не удалось создать синтетическое событие ⌘V");
      return leaveText({Kind::clipboardOnly, kNotDelivered});
    }
    if (options_.onPasteSent) options_.onPasteSent();
    queue_.after(std::chrono::milliseconds(timing().restoreDelayMilliseconds),
                 [self = shared_from_this()] { self->afterSettle(); });
  }

  void afterSettle() {
    // The paste is out: whatever happens now, it was delivered.
    if (stop_.stop_requested()) return leaveText({whenUnconfirmed_, {}});
    if (hal_.isSecureInputEnabled()) {
      hal_.log("ВСТАВКА: защищённый ввод включился после отправки ⌘V — вставка ушла, подтверждать не будем");
      return leaveText({whenUnconfirmed_, {}});
    }
    confirmStarted_ = Clocks::monotonicSeconds();
    if (!field_) return confirmed(std::nullopt);
    if (*notice_) return confirmed(Signal::notice);
    lengthCheck_ = lengthBefore_.has_value();
    caretCheck_ = caretBefore_.has_value();
    if (!lengthCheck_ && !caretCheck_) return waitStep(1);
    checkPass([self = shared_from_this()](std::optional<Signal> signal) {
      if (signal) return self->confirmed(signal);
      self->waitStep(1);
    });
  }

  void waitStep(std::int64_t step) {
    if (stop_.stop_requested()) return confirmed(noticeSignal());
    queue_.after(std::chrono::milliseconds(timing().stepMilliseconds), [self = shared_from_this(), step] {
      if (*self->notice_) return self->confirmed(Signal::notice);
      const auto next = [self, step](std::optional<Signal> signal) {
        if (signal) return self->confirmed(signal);
        if (step < timing().attempts) return self->waitStep(step + 1);
        self->confirmed(self->noticeSignal());
      };
      if (step % kStepsPerCheck == 0 && (self->lengthCheck_ || self->caretCheck_)) return self->checkPass(next);
      next(std::nullopt);
    });
  }

  // Asks the field for its length, then its caret; a question it cannot
  // answer is not asked again.
  void checkPass(std::function<void(std::optional<Signal>)> then) {
    auto caretPart = [self = shared_from_this(), then] {
      if (!self->caretCheck_) return then(std::nullopt);
      self->hal_.ask([field = self->field_] { return field->caretOffset(); },
                     [self, then](std::optional<std::int64_t> caret) {
                       if (!caret) self->caretCheck_ = false;
                       then(caret && *caret > *self->caretBefore_ ? std::optional(Signal::caret) : std::nullopt);
                     });
    };
    if (!lengthCheck_) return caretPart();
    hal_.ask([field = field_] { return field->characterCount(); },
             [self = shared_from_this(), then, caretPart](std::optional<std::int64_t> length) {
               if (!length) self->lengthCheck_ = false;
               if (length && *length > *self->lengthBefore_) return then(Signal::length);
               caretPart();
             });
  }

  std::optional<Signal> noticeSignal() const { return *notice_ ? std::optional(Signal::notice) : std::nullopt; }

  void confirmed(std::optional<Signal> signal) {
    observation_.reset();
    const double confirmSpent = Clocks::monotonicSeconds() - confirmStarted_;
    hal_.log("ВСТАВКА: «" + hal_.applicationName(pid_) + "», роль " + role_.value_or("—") + "; поиск поля " +
             seconds(focusSpent_) + ", вопросы полю до ⌘V " + seconds(questionsSpent_) + "; подтвердил " +
             signalName(signal) + " за " + seconds(confirmSpent));
    if (!signal) {
      hal_.pasteUnconfirmed(pid_);
      return leaveText({whenUnconfirmed_, {}});
    }
    if (clipboard_->changeCount() == written_) {
      clipboard_->restore(*snapshot_);
    } else {
      hal_.log("ВСТАВКА: буфер обмена изменился во время вставки — прежнее содержимое не восстановлено");
    }
    finish({Kind::inserted, {}});
  }

  // Our text stays on the clipboard for a hand paste; the user's content
  // comes back after the grace period unless someone wrote the clipboard.
  void leaveText(TextInsertion result) {
    observation_.reset();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(options_.restoreGrace).count();
    hal_.log("ВСТАВКА: надиктованное остаётся в буфере обмена на " + std::to_string(seconds) +
             " с, затем вернём прежний буфер, если его никто не сменит");
    const TimerId timer = queue_.after(
        options_.restoreGrace, [pending = pending_, clipboard = clipboard_, written = written_, snapshot = snapshot_] {
          pending->reset();
          if (clipboard->changeCount() == written) clipboard->restore(*snapshot);
        });
    *pending_ = PendingRestore{timer, written_, snapshot_};
    finish(std::move(result));
  }

  void finish(TextInsertion result) {
    if (auto done = std::exchange(done_, nullptr)) done(std::move(result));
  }

  MainQueue& queue_;
  PasteHAL hal_;
  std::shared_ptr<Clipboard> clipboard_;
  Options options_;
  std::shared_ptr<std::optional<PendingRestore>> pending_;
  std::string text_;
  Pid targetPid_;
  std::stop_token stop_;
  Done done_;

  Pid pid_;
  std::shared_ptr<InspectableTextTarget> field_;
  std::optional<std::string> role_;
  Kind whenUnconfirmed_ = Kind::insertedBlind;
  std::shared_ptr<const ClipboardSnapshot> snapshot_;
  std::int64_t written_ = 0;
  std::optional<std::int64_t> lengthBefore_;
  std::optional<std::int64_t> caretBefore_;
  bool lengthCheck_ = false;
  bool caretCheck_ = false;
  std::shared_ptr<bool> notice_ = std::make_shared<bool>(false);
  std::unique_ptr<TextChangeObservation> observation_;
  double started_ = 0;
  double focusSpent_ = 0;
  double questionsStarted_ = 0;
  double questionsSpent_ = 0;
  double confirmStarted_ = 0;
};

PasteInserter::PasteInserter(MainQueue& queue, PasteHAL hal, std::shared_ptr<Clipboard> clipboard, Options options)
    : queue_(queue),
      hal_(std::move(hal)),
      clipboard_(std::move(clipboard)),
      options_(std::move(options)),
      pending_(std::make_shared<std::optional<PendingRestore>>()) {}

PasteInserter::PasteInserter(const PasteInserter& shared, Options options)
    : queue_(shared.queue_),
      hal_(shared.hal_),
      clipboard_(shared.clipboard_),
      options_(std::move(options)),
      pending_(shared.pending_) {}

PasteInserter PasteInserter::withOptions(Options options) const { return PasteInserter(*this, std::move(options)); }

void PasteInserter::insert(const std::string& text, std::optional<std::int32_t> targetPid, std::stop_token stop,
                           Done done) {
  std::make_shared<Attempt>(*this, text, targetPid, std::move(stop), std::move(done))->start();
}

void PasteInserter::leaveInClipboard(const std::string& text) { clipboard_->writeTransient(text); }

}  // namespace zandurex
