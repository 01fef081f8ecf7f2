#pragma once

#include <memory>
#include <string>

#include "AutoKeyboard/KeystrokePosting.h"

using Display = struct _XDisplay;

namespace zandurex {

// The layout corrector's key presses through XTest, each noted in the
// posting ledger first so the keyboard taps know them as our own. Text goes
// out as the keys that type it: a character on another layout's key is typed
// with that layout locked for the moment, and the user's layout comes back
// after the text. Own display connection; main thread; never waits for the
// application.
class XTestKeystrokes final : public KeystrokePosting {
 public:
  XTestKeystrokes();
  ~XTestKeystrokes() override;
  XTestKeystrokes(const XTestKeystrokes&) = delete;
  XTestKeystrokes& operator=(const XTestKeystrokes&) = delete;

  void postBackspace() override;
  // False, with nothing posted, without a display, while Caps Lock is on
  // (it would turn the case), or when a character is on no key.
  bool postText(const std::u16string& text) override;

 private:
  void post(unsigned keyCode, bool press);

  Display* display_ = nullptr;
};

}  // namespace zandurex
