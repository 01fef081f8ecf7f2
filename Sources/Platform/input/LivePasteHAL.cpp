#include "input/LivePasteHAL.h"

#include "accessibility/AccessibilityQueue.h"
#include "accessibility/FocusedField.h"
#include "desktop/FrontmostApplication.h"
#include "input/XTestPasteKeystroke.h"
#include "insertion/TerminalApplications.h"

namespace zandurex {

PasteHAL livePasteHAL(MainQueue& queue, AccessibilityQueue& accessibility, std::function<void(const std::string&)> log) {
  auto keystroke = std::make_shared<XTestPasteKeystroke>();
  PasteHAL hal;
  hal.isSecureInputEnabled = [&accessibility] { return accessibility.passwordFocused(); };
  hal.isAllowedToPostEvents = [keystroke] { return keystroke->available(); };
  hal.focusedTarget = [&queue, &accessibility](auto answer) {
    accessibility.post([&queue, &accessibility, answer] {
      queue.post([answer, found = focusedField(accessibility)] { answer(found); });
    });
  };
  hal.sendPaste = [&queue, keystroke](PasteHAL::Pid, auto answer) {
    const auto frontmost = frontmostApplication();
    const bool sent = keystroke->send(frontmost && isTerminalApplication(frontmost->identifier));
    queue.post([answer, sent] { answer(sent); });
  };
  hal.ask = [&queue, &accessibility](auto question, auto answer) {
    accessibility.post([&queue, question, answer] {
      queue.post([answer, value = question()] { answer(value); });
    });
  };
  hal.primePaste = [&queue](PasteHAL::Pid, auto then) { queue.post(then); };
  hal.pasteUnconfirmed = [](PasteHAL::Pid) {};
  hal.applicationName = [](PasteHAL::Pid pid) {
    const auto frontmost = frontmostApplication();
    return frontmost && (!pid || frontmost->pid == *pid) ? frontmost->identifier : std::string("?");
  };
  hal.log = std::move(log);
  return hal;
}

}  // namespace zandurex
