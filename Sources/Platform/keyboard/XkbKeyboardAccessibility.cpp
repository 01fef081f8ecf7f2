#include "keyboard/XkbKeyboardAccessibility.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <memory>

#include "desktop/X11Properties.h"

namespace zandurex {
namespace {

struct KeyboardFree {
  void operator()(XkbDescPtr keyboard) const { XkbFreeKeyboard(keyboard, XkbAllComponentsMask, True); }
};

}  // namespace

std::optional<KeyboardAccessibilityState> XkbKeyboardAccessibility::read() const {
  // A connection of its own per read: the settings are read rarely, and a
  // fresh read sees changes made in the system settings meanwhile.
  const OwnDisplay display(XkbOpenDisplay(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
  if (!display) return std::nullopt;
  const std::unique_ptr<XkbDescRec, KeyboardFree> keyboard(XkbAllocKeyboard());
  if (!keyboard) return std::nullopt;
  keyboard->device_spec = XkbUseCoreKbd;
  if (XkbGetControls(display.get(), XkbAllControlsMask, keyboard.get()) != Success || !keyboard->ctrls)
    return std::nullopt;
  const auto enabled = keyboard->ctrls->enabled_ctrls;
  return KeyboardAccessibilityState{(enabled & XkbStickyKeysMask) != 0, (enabled & XkbSlowKeysMask) != 0,
                                    (enabled & XkbAccessXKeysMask) != 0};
}

}  // namespace zandurex
