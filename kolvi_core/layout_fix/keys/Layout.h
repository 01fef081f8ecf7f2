#pragma once
// One installed keyboard layout as the host describes it with each request.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "json/Json.h"
#include "layout_fix/geometry/Geometry.h"
#include "layout_fix/keys/Key.h"
#include "layout_fix/keys/Language.h"

namespace kolvi::layout_fix {

struct Layout {
  std::string id;
  Language language = Language::En;
  std::map<Key, char32_t> chars;
  std::set<Key> dead_keys;  // keys whose table value is empty
  geometry::PositionTable positions;

  // The character the key types; Shift with Caps Lock falls back to the
  // unshifted letter, or to the Shift character of a non-letter key.
  std::optional<char32_t> lookup(Key key) const;
  std::optional<char32_t> lookup(const Boundary& boundary) const;
  // Packed position of a key code: own table, else built-in, else none.
  std::uint16_t position_of(std::uint16_t code) const;
};

using Layouts = std::vector<Layout>;

// Reads the request's "layouts" values in order; values that are no layout,
// or of an unknown language, are skipped, and de/es/fr/it layouts too unless
// `all_languages` is set.
Layouts load_layouts(const Json& values, const geometry::PositionTable& positions, bool all_languages);

// The first layout with the id, or null.
const Layout* find_layout(const Layouts& layouts, std::string_view id);

}  // namespace kolvi::layout_fix
