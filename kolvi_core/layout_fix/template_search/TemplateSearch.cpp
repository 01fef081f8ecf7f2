#include "layout_fix/template_search/TemplateSearch.h"

#include "layout_fix/Record.h"
#include "layout_fix/convert/Convert.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix/transformations/Transformations.h"

namespace kolvi::layout_fix::template_search {

namespace {

struct Template {
  std::string from, to;
};

std::u32string retype(std::u32string_view query, const convert::ReverseMap& map, const Layout& target, bool letters_only) {
  std::u32string out;
  for (const char32_t c : query) {
    const auto found = map.find(c);
    const bool eligible = !letters_only || text::is_ascii_letter(c) || text::is_alphabetic(c);
    const auto typed = found != map.end() && eligible ? target.lookup(found->second) : std::nullopt;
    out.push_back(typed.value_or(c));
  }
  return out;
}

}  // namespace

Json search(const Json& request) {
  const Record record(request, {"query", "transformations", "layouts", "currentLayout"});
  const auto query = text::utf32(record.optional_string("query").value_or(""));
  std::vector<Template> templates;
  for (const auto& element : record.array_or_empty("transformations")) {
    if (!element.is_object()) throw RequestRefused{};
    const auto from = element.find("from");
    const auto to = element.find("to");
    if (from == element.end() || to == element.end() || !from->is_string() || !to->is_string()) throw RequestRefused{};
    templates.push_back({from->get<std::string>(), to->get<std::string>()});
  }
  const Json layout_values = record.array_or_empty("layouts");
  const auto current_id = record.optional_string("currentLayout");

  std::vector<std::u32string> variants{text::fold(query)};
  if (!query.empty() && current_id) {
    const auto layouts = load_layouts(layout_values, {}, false);
    if (const Layout* current = find_layout(layouts, *current_id)) {
      const auto map = convert::reverse_map(*current);
      for (const auto& layout : layouts) {
        if (layout.id == current->id) continue;
        variants.push_back(text::fold(retype(query, map, layout, false)));
        variants.push_back(text::fold(retype(query, map, layout, true)));
      }
    }
  }
  std::vector<Json> groups[3];
  for (std::size_t i = 0; i < templates.size(); ++i) {
    const Json match{{"index", i}, {"paste", transformations::needs_paste(templates[i].to)}};
    if (query.empty()) {
      groups[0].push_back(match);
      continue;
    }
    const auto from = text::fold(text::utf32(templates[i].from));
    const auto any = [&](auto&& test) {
      for (const auto& v : variants) {
        if (test(v)) return true;
      }
      return false;
    };
    if (any([&](const std::u32string& v) { return from.starts_with(v); })) {
      groups[0].push_back(match);
    } else if (any([&](const std::u32string& v) { return from.find(v) != std::u32string::npos; })) {
      groups[1].push_back(match);
    } else {
      const auto to = text::fold(text::utf32(templates[i].to));
      if (any([&](const std::u32string& v) { return to.find(v) != std::u32string::npos; })) groups[2].push_back(match);
    }
  }
  Json matches = Json::array();
  for (const auto& group : groups) {
    for (const auto& match : group) matches.push_back(match);
  }
  return Json{{"matches", std::move(matches)}};
}

}  // namespace kolvi::layout_fix::template_search
