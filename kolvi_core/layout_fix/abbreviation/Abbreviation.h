#pragma once
// Capital abbreviations of three or four letters (HTML, ГОСТ, ЗСУ): the
// built-in lists with the user's additions and removals.
#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "json/Json.h"
#include "layout_fix/keys/Layout.h"

namespace kolvi::layout_fix::abbreviation {

// Built-in entries of en, ru and uk in text order; empty for the others.
const std::vector<std::string>& builtin(Language language);

struct Edits {
  std::array<std::set<std::u32string>, 7> added;
  std::array<std::set<std::u32string>, 7> removed;

  // Unreadable values give no edits.
  static Edits from_value(const Json* value);
};

bool is_listed(Language language, std::u32string_view letters, const Edits& edits);
// The letters the keys type on the layout; nothing when a key types nothing
// or no letter.
std::optional<std::u32string> reading(const Layout& layout, const std::vector<Key>& keys);
std::u32string lowercase(std::u32string_view letters);
// An English word written in capitals.
bool is_plain_word(Language language, std::u32string_view letters);
// 3 or 4 keys typed on `typed` that read as a listed abbreviation (or, from a
// Cyrillic layout, a plain English word in capitals) on an opposite layout.
bool reads_as_listed(const Layout& typed, const std::vector<Key>& keys, const std::vector<const Layout*>& layouts,
                     const Edits& edits);

// kolvi_layout_fix_abbreviation_check.
Json check(const Json& request);
// kolvi_layout_fix_abbreviation_lists: the built-in lists in byte order.
Json lists();
// The stored form of the user's edits inside the keyboard settings.
Json canonical(const Json* raw);

}  // namespace kolvi::layout_fix::abbreviation
