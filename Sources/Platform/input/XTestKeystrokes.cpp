#include "input/XTestKeystrokes.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

#include <optional>
#include <vector>

#include "input/PostedKeyLedger.h"
#include "keyboard/XkbServerKeymap.h"

namespace zandurex {
namespace {

// Where a character is: the key, its layout and whether Shift is needed.
struct Placement {
  xkb_keycode_t key = 0;
  xkb_layout_index_t group = 0;
  bool shift = false;
};

std::vector<char32_t> codePoints(const std::u16string& text) {
  std::vector<char32_t> points;
  for (std::size_t index = 0; index < text.size(); ++index) {
    const char16_t unit = text[index];
    if (unit >= 0xD800 && unit <= 0xDBFF && index + 1 < text.size() && text[index + 1] >= 0xDC00 &&
        text[index + 1] <= 0xDFFF) {
      points.push_back(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[index + 1] - 0xDC00));
      ++index;
    } else {
      points.push_back(unit);
    }
  }
  return points;
}

// Whether the level of the key is reached with exactly `mask` held.
bool levelTakes(xkb_keymap* keymap, xkb_keycode_t key, xkb_layout_index_t group, xkb_level_index_t level,
                xkb_mod_mask_t mask) {
  xkb_mod_mask_t masks[16] = {};
  const auto count = xkb_keymap_key_get_mods_for_level(keymap, key, group, level, masks, 16);
  for (std::size_t index = 0; index < count; ++index) {
    if (masks[index] == mask) return true;
  }
  return false;
}

std::optional<Placement> find(xkb_keymap* keymap, char32_t wanted, xkb_layout_index_t group) {
  const xkb_mod_index_t shiftIndex = xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_SHIFT);
  const xkb_mod_mask_t shift = shiftIndex == XKB_MOD_INVALID ? 0 : xkb_mod_mask_t{1} << shiftIndex;
  for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap); key <= xkb_keymap_max_keycode(keymap); ++key) {
    if (group >= xkb_keymap_num_layouts_for_key(keymap, key)) continue;
    for (xkb_level_index_t level = 0; level < 2; ++level) {
      const xkb_keysym_t* symbols = nullptr;
      if (xkb_keymap_key_get_syms_by_level(keymap, key, group, level, &symbols) != 1) continue;
      if (xkb_keysym_to_utf32(symbols[0]) != wanted) continue;
      if (levelTakes(keymap, key, group, level, 0)) return Placement{key, group, false};
      if (shift != 0 && levelTakes(keymap, key, group, level, shift)) return Placement{key, group, true};
    }
  }
  return std::nullopt;
}

// The user's layout first, so that a character on it is typed without a switch.
std::optional<Placement> place(xkb_keymap* keymap, char32_t wanted, xkb_layout_index_t userGroup) {
  if (auto placed = find(keymap, wanted, userGroup)) return placed;
  for (xkb_layout_index_t group = 0; group < xkb_keymap_num_layouts(keymap); ++group) {
    if (group == userGroup) continue;
    if (auto placed = find(keymap, wanted, group)) return placed;
  }
  return std::nullopt;
}

}  // namespace

XTestKeystrokes::XTestKeystrokes() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) return;
  int eventBase = 0;
  int errorBase = 0;
  int major = 0;
  int minor = 0;
  if (XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor) != True) {
    XCloseDisplay(display_);
    display_ = nullptr;
  }
}

XTestKeystrokes::~XTestKeystrokes() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

void XTestKeystrokes::post(unsigned keyCode, bool press) {
  PostedKeyLedger::shared().note(keyCode, press, PostedKeyLedger::Mark::own);
  XTestFakeKeyEvent(display_, keyCode, press ? True : False, CurrentTime);
}

void XTestKeystrokes::postBackspace() {
  if (display_ == nullptr) return;
  const KeyCode backspace = XKeysymToKeycode(display_, XK_BackSpace);
  if (backspace == 0) return;
  post(backspace, true);
  post(backspace, false);
  XFlush(display_);
}

bool XTestKeystrokes::postText(const std::u16string& text) {
  if (display_ == nullptr) return false;
  XkbStateRec state{};
  if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success || (state.locked_mods & LockMask) != 0) return false;
  const auto keymap = serverKeymap();
  const KeyCode shiftKey = XKeysymToKeycode(display_, XK_Shift_L);
  if (!keymap || shiftKey == 0) return false;
  std::vector<Placement> keys;
  for (const char32_t point : codePoints(text)) {
    const auto placed = place(keymap.get(), point, state.locked_group);
    if (!placed) return false;
    keys.push_back(*placed);
  }
  unsigned lockedGroup = state.locked_group;
  for (const auto& key : keys) {
    if (key.group != lockedGroup) XkbLockGroup(display_, XkbUseCoreKbd, lockedGroup = key.group);
    if (key.shift) post(shiftKey, true);
    post(key.key, true);
    post(key.key, false);
    if (key.shift) post(shiftKey, false);
  }
  if (lockedGroup != state.locked_group) XkbLockGroup(display_, XkbUseCoreKbd, state.locked_group);
  // Whatever comes next on another connection (a layout switch, a paste)
  // must reach the server after these keys.
  XSync(display_, False);
  return true;
}

}  // namespace zandurex
