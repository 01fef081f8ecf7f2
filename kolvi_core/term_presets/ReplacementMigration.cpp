#include "term_presets/ReplacementMigration.h"

#include "json/Fields.h"
#include "json/Reader.h"
#include "text/Term.h"
#include "text/TermPresets.h"
#include "text/UnicodeText.h"

namespace kolvi::term_presets {

namespace {

Json unparseable() { return Json{{"preset", nullptr}, {"reason", "unparseable"}}; }

}  // namespace

std::vector<ReplacementEntry> read_entries(const Json& list) {
  std::vector<ReplacementEntry> entries;
  const Json* array = json::member(list, "entries");
  if (array == nullptr || !array->is_array()) return entries;
  for (const auto& element : *array) {
    const Json* heard = json::member(element, "heard");
    const Json* write = json::member(element, "write");
    if (heard == nullptr || !heard->is_string() || write == nullptr || !write->is_string()) continue;
    entries.push_back({heard->get<std::string>(), write->get<std::string>()});
  }
  return entries;
}

std::vector<ReplacementEntry> default_entries(std::string_view language) {
  if (language != "ru") return {};
  return {{"на Украине", "в Украине"}, {"на Украину", "в Украину"}, {"с Украины", "из Украины"}};
}

Json migrate_replacements(const Json& request) {
  const Json& object = json::require_object(request);
  const Json* bundled = json::member(object, "bundled");
  if (bundled == nullptr || !bundled->is_object()) throw RequestRefused{};
  const auto replacements = json::optional_string(object, "replacements");
  const auto language = json::optional_string(object, "language").value_or("ru");

  std::vector<ReplacementEntry> entries;
  if (!replacements) {
    entries = default_entries(language);
  } else if (!text::trim(*replacements).empty()) {
    // A NUL cannot occur in JSON text; the reader would stop at it.
    if (replacements->find('\0') != std::string::npos) return unparseable();
    const auto list = json::read_request(replacements->c_str());
    if (!list || !list->is_object()) return unparseable();
    const Json* array = json::member(*list, "entries");
    if (array == nullptr || !array->is_array()) return unparseable();
    entries = read_entries(*list);
  }

  auto terms = text::parse_terms(json::member(*bundled, "terms"));
  for (const auto& entry : entries) {
    const std::string heard(text::trim(entry.heard));
    const std::string write(text::trim(entry.write));
    if (heard.empty() || write.empty()) continue;
    terms.push_back({write, {heard}, {}, {heard}});
  }
  return Json{{"preset", Json{{"id", text::kGeneralPresetID},
                              {"languages", Json::array()},
                              {"name", ""},
                              {"terms", text::terms_json(text::merged(terms))}}}};
}

}  // namespace kolvi::term_presets
