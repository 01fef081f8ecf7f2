#include "layout_fix/partner_layout/PartnerLayout.h"

#include <algorithm>

#include "layout_fix/Record.h"

namespace kolvi::layout_fix::partner_layout {

std::vector<Language> enabled_cyrillic(const std::vector<std::string>& pair_texts) {
  std::vector<Language> out;
  for (const std::string_view text : pair_texts) {
    if (text.size() < 3 || !text.starts_with("en-")) continue;
    auto piece = text.substr(3);
    piece = piece.substr(0, piece.find('-'));
    if (piece.size() != 2) continue;
    if (const auto language = parse_language(piece)) out.push_back(*language);
  }
  return out;
}

namespace {

const Layout* first_of(const Layouts& layouts, Language language) {
  for (const auto& layout : layouts) {
    if (layout.language == language) return &layout;
  }
  return nullptr;
}

}  // namespace

const Layout* partner_of(Language language, const Layouts& layouts, const std::vector<std::string>& pair_texts,
                         const std::optional<std::string>& preferred_cyrillic,
                         const std::optional<std::string>& preferred_latin) {
  if (language == Language::Ru || language == Language::Uk) {
    const char* needed = language == Language::Ru ? "en-ru" : "en-uk";
    if (std::find(pair_texts.begin(), pair_texts.end(), needed) == pair_texts.end()) return nullptr;
    if (preferred_latin) {
      const Layout* named = find_layout(layouts, *preferred_latin);
      if (named != nullptr && named->language == Language::En) return named;
    }
    return first_of(layouts, Language::En);
  }
  if (language != Language::En) return nullptr;
  const auto enabled = enabled_cyrillic(pair_texts);
  if (preferred_cyrillic) {
    const Layout* named = find_layout(layouts, *preferred_cyrillic);
    if (named != nullptr && std::find(enabled.begin(), enabled.end(), named->language) != enabled.end()) {
      return named;
    }
  }
  for (const Language candidate : enabled) {
    if (const Layout* layout = first_of(layouts, candidate)) return layout;
  }
  return nullptr;
}

Json partner_layout(const Json& request) {
  const Record record(request, {"active", "layouts", "pairs", "preferredCyrillic", "asciiCapableLayoutId"});
  const auto active = record.required_string("active");
  const auto pairs = record.required_strings("pairs");
  const auto layouts = load_layouts(record.required_array("layouts"), {}, false);
  const auto preferred_cyrillic = record.optional_string("preferredCyrillic");
  const auto preferred_latin = record.optional_string("asciiCapableLayoutId");
  const Layout* current = find_layout(layouts, active);
  const Layout* partner =
      current == nullptr ? nullptr
                         : partner_of(current->language, layouts, pairs, preferred_cyrillic, preferred_latin);
  return Json{{"partner", partner == nullptr ? Json(nullptr) : Json(partner->id)}};
}

}  // namespace kolvi::layout_fix::partner_layout
