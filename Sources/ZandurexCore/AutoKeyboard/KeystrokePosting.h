#pragma once

#include <string>

namespace zandurex {

// Posts the corrector's synthetic key presses, marked as the program's own.
// Main thread; posting never waits for the application to take the keys.
class KeystrokePosting {
 public:
  virtual ~KeystrokePosting() = default;
  // One BackSpace press and release.
  virtual void postBackspace() = 0;
  // Types the text as key presses of the installed layouts; false, with
  // nothing posted, when some character is on no key.
  virtual bool postText(const std::u16string& text) = 0;
};

}  // namespace zandurex
