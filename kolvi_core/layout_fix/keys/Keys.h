#pragma once
// Reading keys across layouts: language pairs, key roles and the printed form
// of a word in another layout.
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "layout_fix/keys/Layout.h"

namespace kolvi::layout_fix::keys {

using Pair = std::pair<Language, Language>;
using Pairs = std::vector<Pair>;

// "en-ru" and the like; any bad text refuses the whole list (nothing).
std::optional<Pairs> parse_pairs(const std::vector<std::string>& texts);
// The other side of every pair that holds the language, in pair order.
std::vector<Language> partners(Language language, const Pairs& pairs);
bool has_partner(Language language, Language other, const Pairs& pairs);
// Layouts whose language stands in some pair, in layout order.
std::vector<const Layout*> relevant(const Layouts& layouts, const Pairs& pairs);
// Every key with a character in at least one of the layouts, in key order.
std::set<Key> all_keys(const std::vector<const Layout*>& layouts);

enum class KeyRole { AlwaysBoundary, Ambiguous, Neither };
// Nothing when some layout has no character for the key.
std::optional<KeyRole> role_of(const std::vector<const Layout*>& layouts, Key key);

// The character shown for an edge key: punctuation of `layout`, else the
// other layout's character, else a space.
char32_t edge_char(const Layout& layout, const Layout& other, Key key);
// Leading edge keys, the letters, trailing edge keys and the boundary, as the
// word reads in `layout`.
std::u32string printed(const Layout& layout, const Layout& other, const std::vector<Key>& leading,
                       std::u32string_view letters, const std::vector<Key>& trailing,
                       const std::optional<Boundary>& boundary);

// Marker letters: uk і ї є ґ; ru ы ъ э ё; others ы ъ э.
std::u32string_view script_marker_letters(Language language);
// Whether an English word may carry the apostrophe it has.
bool english_apostrophe_plausible(std::u32string_view word);

// The keys read in a layout; nothing when some key types nothing there.
std::optional<std::u32string> read(const Layout& layout, const std::vector<Key>& keys);

}  // namespace kolvi::layout_fix::keys
