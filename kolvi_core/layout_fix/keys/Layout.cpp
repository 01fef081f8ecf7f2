#include "layout_fix/keys/Layout.h"

#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix {

std::optional<char32_t> Layout::lookup(Key key) const {
  if (const auto found = chars.find(key); found != chars.end()) return found->second;
  if (!(key.shift && key.caps)) return std::nullopt;
  const auto plain = chars.find(Key{key.code, false, false});
  if (plain == chars.end()) return std::nullopt;
  if (text::is_letter(plain->second)) return plain->second;
  const auto shifted = chars.find(Key{key.code, true, false});
  if (shifted == chars.end()) return std::nullopt;
  return shifted->second;
}

std::optional<char32_t> Layout::lookup(const Boundary& boundary) const {
  if (const Key* key = boundary.key()) return lookup(*key);
  return std::get<NamedBoundary>(boundary.value) == NamedBoundary::Enter ? U'\n' : U'\t';
}

std::uint16_t Layout::position_of(std::uint16_t code) const {
  if (const auto own = positions.find(code); own != positions.end()) return geometry::packed(own->second);
  if (const auto builtin = geometry::builtin_position(code)) return geometry::packed(*builtin);
  return geometry::kNoPosition;
}

namespace {

// The object form or the three-element array form; nothing when malformed.
std::optional<Layout> read_layout(const Json& value) {
  const Json *id, *language, *table;
  if (value.is_object()) {
    const auto get = [&](const char* name) -> const Json* {
      const auto found = value.find(name);
      return found == value.end() ? nullptr : &*found;
    };
    id = get("id");
    language = get("language");
    table = get("table");
  } else if (value.is_array() && value.size() == 3) {
    id = &value[0];
    language = &value[1];
    table = &value[2];
  } else {
    return std::nullopt;
  }
  if (id == nullptr || language == nullptr || table == nullptr) return std::nullopt;
  if (!id->is_string() || !language->is_string() || !table->is_object()) return std::nullopt;
  for (const auto& [name, character] : table->items()) {
    if (!character.is_string()) return std::nullopt;
  }
  const auto parsed = parse_language(language->get_ref<const std::string&>());
  if (!parsed) return std::nullopt;
  Layout layout;
  layout.id = id->get<std::string>();
  layout.language = *parsed;
  for (const auto& [name, character] : table->items()) {
    const auto key = Key::parse(name);
    if (!key) continue;
    const auto chars = text::utf32(character.get_ref<const std::string&>());
    if (chars.size() == 1) layout.chars[*key] = chars.front();
    else if (chars.empty()) layout.dead_keys.insert(*key);
  }
  return layout;
}

}  // namespace

Layouts load_layouts(const Json& values, const geometry::PositionTable& positions, bool all_languages) {
  Layouts layouts;
  if (!values.is_array()) return layouts;
  for (const auto& value : values) {
    auto layout = read_layout(value);
    if (!layout) continue;
    if (!all_languages && !is_layout_language(layout->language)) continue;
    layout->positions = positions;
    layouts.push_back(std::move(*layout));
  }
  return layouts;
}

const Layout* find_layout(const Layouts& layouts, std::string_view id) {
  for (const auto& layout : layouts) {
    if (layout.id == id) return &layout;
  }
  return nullptr;
}

}  // namespace kolvi::layout_fix
