#pragma once
// What the corrector's desktop tests share: the GTK field, keys typed as raw
// key codes on a locked layout (as a user typing on the wrong layout does),
// and the field's text as the field reports it.
#include <string>
#include <vector>

#include "AccessibilityTestSupport.h"
#include "accessibility/AtspiFocusInspector.h"
#include "GuiApplication.h"

namespace zandurex::test {

// Raw key codes through XTest, with a layout locked first; the us layout
// comes back at the end.
class RawKeyboard {
 public:
  RawKeyboard();
  ~RawKeyboard();
  RawKeyboard(const RawKeyboard&) = delete;
  RawKeyboard& operator=(const RawKeyboard&) = delete;
  void lockGroup(unsigned group);
  void type(const std::vector<unsigned>& keyCodes);

 private:
  struct _XDisplay* display_;
};

// The evdev key codes of "ghbdtn " (the keys of "привет " on ru).
inline const std::vector<unsigned> kGhbdtnSpace = {42, 43, 56, 40, 28, 57, 65};

// The GTK field with its text, the caret where the arguments put it (at the
// end unless a third names its offset in code points) and kept there.
class CaretField {
 public:
  explicit CaretField(const std::vector<std::string>& arguments)
      : process_(ZANDUREX_SOURCE_DIR "/tests/Platform/accessibility/gtk_text_field.py", arguments,
                 {"ZANDUREX_TEST_KEEP_CARET=1"}) {}
  bool ready() {
    return runEventsUntil([&] { return process_.standardError().find("ready") != std::string::npos; }, 15s);
  }
  ChildProcess& process() { return process_; }

 private:
  ChildProcess process_;
};

// Waits until the field reported exactly this text.
inline bool fieldShows(CaretField& field, const std::string& text) {
  return runEventsUntil(
      [&] { return field.process().standardError().find("text:" + text + "\n") != std::string::npos; }, 5s);
}

// The GTK field, started with its text and focused, seen on the bus.
struct FieldOnDesktop {
  explicit FieldOnDesktop(const std::string& kind, const std::string& text = "") : field({kind, text}) {}
  // Ready once its caret and text read back over the bus: just after start
  // the toolkit may still answer without a caret.
  bool start() {
    if (!field.ready() || !focusedOf(queue, field.process().pid())) return false;
    return runEventsUntil([&] { return onQueue(queue, [&] { return AtspiFocusInspector(queue).caretLocation(); }).has_value(); },
                          5s);
  }
  CaretField field;
  AccessibilityQueue queue;
};

}  // namespace zandurex::test
