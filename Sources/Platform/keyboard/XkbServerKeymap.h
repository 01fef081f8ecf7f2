#pragma once

#include <memory>

struct xkb_keymap;

namespace zandurex {

struct XkbKeymapFree {
  void operator()(xkb_keymap* keymap) const;
};
using XkbKeymap = std::unique_ptr<xkb_keymap, XkbKeymapFree>;

// The X server's current keymap of the core keyboard, read through
// libxkbcommon on a connection of its own; null without a display or XKB.
XkbKeymap serverKeymap();

}  // namespace zandurex
