#include "input/X11ModifierState.h"

#include <X11/XKBlib.h>

namespace zandurex {

X11ModifierState::X11ModifierState() : display_(openDisplay()) {}

bool X11ModifierState::held(HoverModifiers modifiers) {
  if (!display_ || (modifiers.rawValue & HoverModifiers::function) != 0) return false;
  XkbStateRec state{};
  if (XkbGetState(display_.get(), XkbUseCoreKbd, &state) != Success) return false;
  unsigned mask = 0;
  if (modifiers.rawValue & HoverModifiers::command) mask |= Mod4Mask;
  if (modifiers.rawValue & HoverModifiers::option) mask |= Mod1Mask;
  if (modifiers.rawValue & HoverModifiers::control) mask |= ControlMask;
  if (modifiers.rawValue & HoverModifiers::shift) mask |= ShiftMask;
  return (state.mods & mask) == mask;
}

}  // namespace zandurex
