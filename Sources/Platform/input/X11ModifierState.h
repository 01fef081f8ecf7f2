#pragma once

#include <memory>

#include "desktop/X11Properties.h"
#include "settings/values/HoverModifiers.h"

namespace zandurex {

// Reads which modifiers are down now from the X server's keyboard state, on
// a connection of its own. Super stands for Command, Alt for Option; the fn
// key never reaches X, so a mask with it is never held. Main thread.
class X11ModifierState {
 public:
  // Without a display every answer is false.
  X11ModifierState();

  // Whether every modifier of the mask is down.
  bool held(HoverModifiers modifiers);

 private:
  OwnDisplay display_;
};

}  // namespace zandurex
