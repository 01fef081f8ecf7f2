#pragma once

#include <array>
#include <cstdint>

struct xcb_connection_t;

namespace zandurex {

// The modifier bit Num Lock sets on this server (Mod2 on most).
std::uint16_t numLockMask(xcb_connection_t* connection);

// A key grab holds whether or not Caps Lock and Num Lock are on: one grab
// per combination of the two.
std::array<std::uint16_t, 4> lockVariants(std::uint16_t numLock);

}  // namespace zandurex
