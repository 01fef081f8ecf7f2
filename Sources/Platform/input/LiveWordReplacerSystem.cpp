#include "input/LiveWordReplacerSystem.h"

#include <stop_token>

#include "AutoKeyboard/Utf16Text.h"
#include "accessibility/AccessibilityQueue.h"
#include "accessibility/AtspiFocusInspector.h"
#include "input/X11KeyboardTap.h"
#include "insertion/PasteInserter.h"

namespace zandurex {

WordReplacerSystem liveWordReplacerSystem(MainQueue& main, AccessibilityQueue& accessibility, PasteInserter& paster,
                                          std::function<void(const std::string&)> log) {
  WordReplacerSystem system;
  system.modifiersHeld = [] { return !X11KeyboardTap::currentState().heldModifiers.empty(); };
  // No probe by grabbing the keyboard: taking the grab, even for a moment,
  // takes the focus from the user's field (GTK then has no caret).
  system.isSecureInput = [&accessibility] { return accessibility.passwordFocused(); };
  system.readTextBeforeCaret = [&main, &accessibility](std::int64_t limit, auto answer) {
    accessibility.post([&main, &accessibility, limit, answer = std::move(answer)] {
      auto text = AtspiFocusInspector(accessibility).textBeforeCaret(limit);
      main.post([answer, text = std::move(text)] { answer(text); });
    });
  };
  system.selectRange = [&main, &accessibility](const TextRangeSelection& selection, std::function<void(bool)> answer) {
    accessibility.post([&main, &accessibility, selection, answer = std::move(answer)] {
      const bool selected = AtspiFocusInspector(accessibility).selectRange(selection);
      main.post([answer, selected] { answer(selected); });
    });
  };
  system.restoreRange = [&accessibility](const TextRangeSelection& selection) {
    accessibility.post([&accessibility, selection] {
      AtspiFocusInspector(accessibility).restoreRange(selection, false);
    });
  };
  system.paste = [&paster](const std::u16string& text, std::function<void(bool)> done) {
    paster.insert(utf8Text(text), std::nullopt, std::stop_token(), [done = std::move(done)](TextInsertion insertion) {
      done(insertion.kind == TextInsertion::Kind::inserted ||
           insertion.kind == TextInsertion::Kind::sentWithoutConfirmation ||
           insertion.kind == TextInsertion::Kind::insertedBlind);
    });
  };
  system.log = std::move(log);
  return system;
}

}  // namespace zandurex
