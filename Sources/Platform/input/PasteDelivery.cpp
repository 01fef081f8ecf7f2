#include "input/PasteDelivery.h"

#include <unistd.h>

#include <future>

#include <QGuiApplication>
#include <QMetaObject>

#include "accessibility/AccessibilityQueue.h"
#include "desktop/ApplicationWindows.h"
#include "desktop/FrontmostApplication.h"
#include "insertion/TerminalApplications.h"

namespace zandurex {

namespace {

const std::string kMenuLine = "ВСТАВКА: меню «Вставить» — ";

// The paste action of the widget that has the focus in our own window.
bool pasteIntoOwnFocus() {
  QObject* focus = QGuiApplication::focusObject();
  return focus != nullptr && QMetaObject::invokeMethod(focus, "paste");
}

std::optional<std::int32_t> processOf(std::optional<std::int32_t> pid) {
  if (pid) return pid;
  if (const auto frontmost = frontmostApplication()) return frontmost->pid;
  return std::nullopt;
}

// Runs on the accessibility queue: the predicate belongs to the main thread,
// which never waits for that queue, so asking it there cannot deadlock.
bool mayPressMenu(MainQueue& queue, const PasteDelivery::Predicate& allowed) {
  if (!allowed) return true;
  std::promise<bool> answer;
  std::future<bool> answered = answer.get_future();
  queue.post([&answer, &allowed] { answer.set_value(allowed()); });
  return answered.get();
}

}  // namespace

PasteDelivery::PasteDelivery(MainQueue& queue, AccessibilityQueue& accessibility, Log log)
    : queue_(queue),
      accessibility_(accessibility),
      log_(std::move(log)),
      activation_(liveActivationWait()) {}

void PasteDelivery::send(Pid pid, std::function<void(bool)> sent, Predicate allowed) {
  const std::optional<std::int32_t> process = processOf(pid);
  const Keys keys{allowed, KeyPace::withPauses};
  if (!process) return pressKeys(pid, keys, std::move(sent));
  if (*process == getpid() && pasteIntoOwnFocus()) {
    log_("ВСТАВКА: своё окно — действие «вставить» без ⌘V");
    return queue_.post([sent = std::move(sent)] { sent(true); });
  }
  accessibility_.post([self = shared_from_this(), pid, process = *process, keys, sent = std::move(sent)] {
    MenuItems::Predicate mayPress;
    if (keys.allowed) mayPress = [self, &keys] { return mayPressMenu(self->queue_, keys.allowed); };
    const MenuOutcome outcome = self->accessibility_.menuItems().press(MenuCommand::paste, process, mayPress);
    self->queue_.post([self, pid, outcome, keys, sent] { self->afterMenu(pid, outcome, keys, sent); });
  });
}

void PasteDelivery::prepareMenu(std::int32_t pid, std::function<void(FindMenu)> ready) {
  accessibility_.post([self = shared_from_this(), pid, ready = std::move(ready)] {
    // The item is a bus object: it is let go on the accessibility queue,
    // whichever thread drops the last press that holds it.
    AccessibilityQueue& accessibility = self->accessibility_;
    const std::shared_ptr<const MenuItems::Prepared> prepared(
        new MenuItems::Prepared(accessibility.menuItems().prepare(MenuCommand::paste, pid)),
        [&accessibility](const MenuItems::Prepared* item) { accessibility.post([item] { delete item; }); });
    FindMenu find = [self, pid, prepared](const Predicate& allowed, std::function<void(MenuOutcome)> answer) {
      if (!prepared->item) return self->queue_.post([answer, outcome = prepared->unavailable] { answer(outcome); });
      self->accessibility_.post([self, pid, prepared, allowed, answer] {
        const MenuOutcome outcome =
            mayPressMenu(self->queue_, allowed)
                ? self->accessibility_.menuItems().pressPrepared(MenuCommand::paste, pid, prepared->item.get())
                : MenuOutcome{MenuOutcome::Kind::cancelled, 0};
        self->queue_.post([answer, outcome] { answer(outcome); });
      });
    };
    self->queue_.post([ready, find = std::move(find)] { ready(find); });
  });
}

void PasteDelivery::prepareTemplate(Pid pid, std::function<void(PasteAction)> ready) {
  const Pid process = processOf(pid);
  auto withFind = [self = shared_from_this(), process, ready = std::move(ready)](FindMenu find) {
    ready([self, process, find](const Predicate& allowed, std::function<void(bool)> sent) {
      self->pasteTemplate(process, find, allowed, std::move(sent));
    });
  };
  if (process && *process != getpid()) return prepareMenu(*process, std::move(withFind));
  FindMenu noMenu = [self = shared_from_this()](const Predicate&, std::function<void(MenuOutcome)> answer) {
    self->queue_.post([answer] { answer({MenuOutcome::Kind::noMenu, 0}); });
  };
  queue_.post([withFind = std::move(withFind), noMenu = std::move(noMenu)] { withFind(noMenu); });
}

void PasteDelivery::pasteTemplate(Pid captured, const FindMenu& find, const Predicate& allowed,
                                  std::function<void(bool)> sent) {
  if (allowed && !allowed()) return sent(false);
  const Keys keys{allowed, KeyPace::atOnce};
  const Pid process = processOf(captured);
  if (!process) return pressKeys(std::nullopt, keys, std::move(sent));
  if (*process == getpid() && pasteIntoOwnFocus()) {
    log_("ВСТАВКА: своё окно — действие «вставить» без ⌘V");
    return sent(true);
  }
  find(allowed, [self = shared_from_this(), captured, keys, sent = std::move(sent)](MenuOutcome outcome) {
    self->afterMenu(captured, outcome, keys, sent);
  });
}

void PasteDelivery::afterMenu(Pid pid, MenuOutcome outcome, Keys keys, std::function<void(bool)> sent) {
  switch (outcome.kind) {
    case MenuOutcome::Kind::pressed:
      return sent(true);
    case MenuOutcome::Kind::cancelled:
      return sent(false);
    case MenuOutcome::Kind::noReply:
      log_(kMenuLine + outcome.reason());
      return sent(true);
    case MenuOutcome::Kind::noMenu:
    case MenuOutcome::Kind::noItem:
    case MenuOutcome::Kind::failed:
      log_(kMenuLine + outcome.reason() + ", жмём ⌘V");
      return pressKeys(pid, std::move(keys), std::move(sent));
  }
}

void PasteDelivery::pressKeys(Pid pid, Keys keys, std::function<void(bool)> sent) {
  const auto post = [self = shared_from_this(), pid, keys, sent](bool) {
    if (keys.allowed && !keys.allowed()) return sent(false);
    const auto identifier = pid ? applicationIdentifier(*pid) : std::nullopt;
    const auto frontmost = pid ? std::nullopt : frontmostApplication();
    const std::string application = identifier ? *identifier : frontmost ? frontmost->identifier : std::string();
    sent(self->keystroke_.send(isTerminalApplication(application), keys.pace));
  };
  if (!pid) return post(true);
  activation_.bringForward(queue_, *pid, post);
}

void PasteDelivery::forgetMenuItem(Pid pid) {
  const std::optional<std::int32_t> process = processOf(pid);
  if (!process) return;
  accessibility_.post([self = shared_from_this(), process = *process] {
    self->accessibility_.menuItems().forget(MenuCommand::paste, process);
  });
}

}  // namespace zandurex
