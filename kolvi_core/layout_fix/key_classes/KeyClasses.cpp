#include "layout_fix/key_classes/KeyClasses.h"

#include <algorithm>
#include <cmath>

#include "layout_fix/Record.h"
#include "layout_fix/keys/Keys.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix {

std::optional<int> look_back_depth(const Json* look_back) {
  if (look_back == nullptr || !look_back->is_number()) return std::nullopt;
  const double value = look_back->get<double>();
  if (!std::isfinite(value)) return std::nullopt;
  return static_cast<int>(std::clamp(std::round(value), 1.0, 5.0));
}

Json key_classes(const Json& request) {
  const Record record(request, {"layouts", "pairs", "lookBack"});
  const Json& values = record.required_array("layouts");
  const auto pairs = keys::parse_pairs(record.required_strings("pairs"));
  if (!pairs) throw RequestRefused{};

  const auto layouts = load_layouts(values, {}, false);
  const auto relevant = keys::relevant(layouts, *pairs);
  Json boundary = Json::array(), ambiguous = Json::array();
  for (const Key key : keys::all_keys(relevant)) {
    const auto role = keys::role_of(relevant, key);
    if (role == keys::KeyRole::AlwaysBoundary) boundary.push_back(key.text());
    else if (role == keys::KeyRole::Ambiguous) ambiguous.push_back(key.text());
  }

  Json typo_layouts = Json::object();
  for (const auto& layout : load_layouts(values, {}, true)) {
    if (is_layout_language(layout.language)) continue;
    const auto alphabet = typo_alphabet(layout.language);
    Json ends = Json::array();
    for (const Key key : keys::all_keys({&layout})) {
      if (key.shift || key.caps) continue;
      const auto c = layout.lookup(key);
      if (c && alphabet.find(text::lower_first(*c)) == std::u32string_view::npos) ends.push_back(key.text());
    }
    typo_layouts[layout.id] = Json{{"boundary", std::move(ends)}};
  }

  Json languages = Json::array();
  for (const Language language : kLanguages) languages.push_back(code(language));
  return Json{{"ambiguous", std::move(ambiguous)},
              {"boundary", std::move(boundary)},
              {"historyLimit", look_back_depth(record.get("lookBack")).value_or(15)},
              {"typoLanguages", std::move(languages)},
              {"typoLayouts", std::move(typo_layouts)}};
}

}  // namespace kolvi::layout_fix
