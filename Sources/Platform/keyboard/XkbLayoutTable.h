#pragma once

#include <cstdint>
#include <string>

#include "AutoKeyboard/LayoutFixLayout.h"

struct xkb_keymap;

namespace zandurex {

// What each key of one XKB group types, in the form the layout corrector
// sends to the core: the canonical key codes 0 to 50 (without Return and
// Tab), each alone, with Shift, with Caps Lock and with both. Dead keys
// count as typing nothing; text is NFC. A key that types nothing alone,
// with Shift or with Caps Lock is left out. Pure: no display needed.
std::map<std::string, std::string> xkbKeyTable(xkb_keymap* keymap, std::uint32_t group);

// Whether the table types every Latin letter a to z (alone or with Shift).
bool typesAsciiLetters(const std::map<std::string, std::string>& table);

}  // namespace zandurex
