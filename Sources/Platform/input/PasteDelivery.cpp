#include "input/PasteDelivery.h"

#include <unistd.h>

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

}  // namespace

PasteDelivery::PasteDelivery(MainQueue& queue, AccessibilityQueue& accessibility, Log log)
    : queue_(queue),
      accessibility_(accessibility),
      log_(std::move(log)),
      activation_(liveActivationWait()) {}

void PasteDelivery::send(Pid pid, std::function<void(bool)> sent) {
  std::optional<std::int32_t> process = pid;
  if (!process) {
    if (const auto frontmost = frontmostApplication()) process = frontmost->pid;
  }
  if (!process) return pressKeys(pid, std::move(sent));
  if (*process == getpid() && pasteIntoOwnFocus()) {
    log_("ВСТАВКА: своё окно — действие «вставить» без ⌘V");
    return queue_.post([sent = std::move(sent)] { sent(true); });
  }
  accessibility_.post([self = shared_from_this(), pid, process = *process, sent = std::move(sent)] {
    const MenuOutcome outcome = self->accessibility_.menuItems().press(MenuCommand::paste, process);
    self->queue_.post([self, pid, outcome, sent] { self->afterMenu(pid, outcome, sent); });
  });
}

void PasteDelivery::afterMenu(Pid pid, MenuOutcome outcome, std::function<void(bool)> sent) {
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
      return pressKeys(pid, std::move(sent));
  }
}

void PasteDelivery::pressKeys(Pid pid, std::function<void(bool)> sent) {
  const auto post = [self = shared_from_this(), pid, sent](bool) {
    const auto identifier = pid ? applicationIdentifier(*pid) : std::nullopt;
    const auto frontmost = pid ? std::nullopt : frontmostApplication();
    const std::string application = identifier ? *identifier : frontmost ? frontmost->identifier : std::string();
    sent(self->keystroke_.send(isTerminalApplication(application)));
  };
  if (!pid) return post(true);
  activation_.bringForward(queue_, *pid, post);
}

void PasteDelivery::forgetMenuItem(Pid pid) {
  std::optional<std::int32_t> process = pid;
  if (!process) {
    if (const auto frontmost = frontmostApplication()) process = frontmost->pid;
  }
  if (!process) return;
  accessibility_.post([self = shared_from_this(), process = *process] {
    self->accessibility_.menuItems().forget(MenuCommand::paste, process);
  });
}

}  // namespace zandurex
