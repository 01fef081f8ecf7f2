#include "input/X11LockVariants.h"

#include <cstdlib>

#include <xcb/xcb.h>

namespace zandurex {

namespace {

constexpr std::uint32_t numLockX11KeyCode = 77;

}  // namespace

std::uint16_t numLockMask(xcb_connection_t* connection) {
  const auto cookie = xcb_get_modifier_mapping(connection);
  xcb_get_modifier_mapping_reply_t* reply = xcb_get_modifier_mapping_reply(connection, cookie, nullptr);
  if (reply == nullptr) return XCB_MOD_MASK_2;
  const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(reply);
  std::uint16_t mask = XCB_MOD_MASK_2;
  for (int modifier = 0; modifier < 8; ++modifier)
    for (int index = 0; index < reply->keycodes_per_modifier; ++index)
      if (codes[modifier * reply->keycodes_per_modifier + index] == numLockX11KeyCode)
        mask = static_cast<std::uint16_t>(1u << modifier);
  std::free(reply);
  return mask;
}

std::array<std::uint16_t, 4> lockVariants(std::uint16_t numLock) {
  return {0, XCB_MOD_MASK_LOCK, numLock, static_cast<std::uint16_t>(XCB_MOD_MASK_LOCK | numLock)};
}

}  // namespace zandurex
