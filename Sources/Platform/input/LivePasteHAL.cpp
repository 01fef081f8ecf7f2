#include "input/LivePasteHAL.h"

#include "accessibility/AccessibilityQueue.h"
#include "accessibility/FocusedField.h"
#include "clipboard/SystemClipboard.h"
#include "desktop/ApplicationWindows.h"
#include "input/PasteDelivery.h"
#include "input/PastePriming.h"

namespace zandurex {

PasteHAL livePasteHAL(MainQueue& queue, AccessibilityQueue& accessibility, std::function<void(const std::string&)> log) {
  auto delivery = std::make_shared<PasteDelivery>(queue, accessibility, log);
  auto priming = std::make_shared<PastePriming>(queue, std::make_shared<SystemClipboard>(), delivery, log);
  PasteHAL hal;
  hal.isSecureInputEnabled = [&accessibility] { return accessibility.passwordFocused(); };
  hal.isAllowedToPostEvents = [delivery] { return delivery->canPost(); };
  hal.focusedTarget = [&queue, &accessibility, log](auto answer) {
    findFocusedField(queue, accessibility, 3, std::move(answer), log);
  };
  hal.sendPaste = [delivery](PasteHAL::Pid pid, auto answer) { delivery->send(pid, std::move(answer)); };
  hal.ask = [&queue, &accessibility](auto question, auto answer) {
    accessibility.post([&queue, question, answer] {
      queue.post([answer, value = question()] { answer(value); });
    });
  };
  hal.primePaste = [priming](PasteHAL::Pid pid, auto then) { priming->primeIfNeeded(pid, std::move(then)); };
  hal.pasteUnconfirmed = [delivery](PasteHAL::Pid pid) { delivery->forgetMenuItem(pid); };
  hal.applicationName = [](PasteHAL::Pid pid) {
    const auto identifier = pid ? applicationIdentifier(*pid) : std::nullopt;
    return identifier && !identifier->empty() ? *identifier : std::string("?");
  };
  hal.log = std::move(log);
  return hal;
}

}  // namespace zandurex
