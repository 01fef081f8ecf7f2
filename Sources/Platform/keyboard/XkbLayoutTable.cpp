#include "keyboard/XkbLayoutTable.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <xkbcommon/xkbcommon.h>

#include <array>
#include <memory>
#include <set>

#include "keyboard/MacKeyCodes.h"

namespace zandurex {
namespace {

constexpr std::uint32_t kReturn = 36;
constexpr std::uint32_t kTab = 48;
constexpr std::uint32_t kLastCode = 50;

struct Column {
  const char* suffix;
  bool shift;
  bool capsLock;
};
constexpr std::array<Column, 4> kColumns = {{{"", false, false}, {"s", true, false}, {"c", false, true}, {"sc", true, true}}};

bool isDeadKey(xkb_keysym_t symbol) { return symbol >= XKB_KEY_dead_grave && symbol <= XKB_KEY_dead_greek; }

std::string nfc(const std::string& text) {
  UErrorCode status = U_ZERO_ERROR;
  const auto* normalizer = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return text;
  const auto normalized = normalizer->normalize(icu::UnicodeString::fromUTF8(text), status);
  if (U_FAILURE(status)) return text;
  std::string out;
  return normalized.toUTF8String(out);
}

// The text of the key in the state's modifiers; control characters type no text.
std::string typed(xkb_state* state, xkb_keycode_t key) {
  const xkb_keysym_t symbol = xkb_state_key_get_one_sym(state, key);
  if (symbol == XKB_KEY_NoSymbol || isDeadKey(symbol)) return {};
  char buffer[64] = {};
  const int length = xkb_state_key_get_utf8(state, key, buffer, sizeof buffer);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) return {};
  const std::string text(buffer, static_cast<std::size_t>(length));
  for (const unsigned char byte : text) {
    if (byte < 0x20 || byte == 0x7f) return {};
  }
  return nfc(text);
}

struct StateFree {
  void operator()(xkb_state* state) const { xkb_state_unref(state); }
};

}  // namespace

std::map<std::string, std::string> xkbKeyTable(xkb_keymap* keymap, std::uint32_t group) {
  std::map<std::string, std::string> table;
  const std::unique_ptr<xkb_state, StateFree> state(xkb_state_new(keymap));
  if (!state) return table;
  const xkb_mod_index_t shift = xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_SHIFT);
  const xkb_mod_index_t caps = xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_CAPS);
  for (std::uint32_t code = 0; code <= kLastCode; ++code) {
    if (code == kReturn || code == kTab) continue;
    const auto x11 = MacKeyCodes::toX11(code);
    if (!x11) continue;
    std::array<std::string, kColumns.size()> texts;
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
      const auto mask = [](bool on, xkb_mod_index_t index) -> xkb_mod_mask_t {
        return on && index != XKB_MOD_INVALID ? xkb_mod_mask_t{1} << index : 0;
      };
      xkb_state_update_mask(state.get(), mask(kColumns[column].shift, shift), 0, mask(kColumns[column].capsLock, caps),
                            0, 0, group);
      texts[column] = typed(state.get(), *x11);
    }
    if (texts[0].empty() && texts[1].empty() && texts[2].empty()) continue;
    for (std::size_t column = 0; column < kColumns.size(); ++column) {
      table[std::to_string(code) + kColumns[column].suffix] = texts[column];
    }
  }
  return table;
}

bool typesAsciiLetters(const std::map<std::string, std::string>& table) {
  std::set<char> letters;
  for (const auto& [key, text] : table) {
    if (text.size() == 1 && text[0] >= 'a' && text[0] <= 'z') letters.insert(text[0]);
  }
  return letters.size() == 26;
}

}  // namespace zandurex
