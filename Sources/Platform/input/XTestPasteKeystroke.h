#pragma once

using Display = struct _XDisplay;

namespace zandurex {

// Whether the X server spaces the key events (for applications that read
// the modifiers late) or takes them as one burst.
enum class KeyPace { withPauses, atOnce };

// The synthetic paste keystroke, posted through XTest on a display
// connection of its own. Main thread; never blocks: the pauses between the
// key events are kept by the X server.
class XTestPasteKeystroke {
 public:
  XTestPasteKeystroke();
  ~XTestPasteKeystroke();
  XTestPasteKeystroke(const XTestPasteKeystroke&) = delete;
  XTestPasteKeystroke& operator=(const XTestPasteKeystroke&) = delete;

  // Ctrl+V (Ctrl+Shift+V for terminals) on the key that carries the Latin
  // v. While another layout is active (Cyrillic puts "м" there), the layout
  // that has the Latin v is locked for the keystroke and the user's layout
  // locked back after it, so every toolkit sees a plain Ctrl+V. Answers
  // whether the events were posted; false without a display, the XTest
  // extension or a key for v or Ctrl.
  bool send(bool withShift, KeyPace pace = KeyPace::withPauses);

  // Whether events can be posted at all: a display with the XTest extension.
  bool available() const { return display_ != nullptr && hasXTest_; }

 private:
  Display* display_ = nullptr;
  bool hasXTest_ = false;
};

}  // namespace zandurex
