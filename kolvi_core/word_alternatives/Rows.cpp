#include "word_alternatives/Rows.h"

#include "json/Fields.h"
#include "word_alternatives/WordForms.h"

namespace kolvi::word_alternatives {

Source read_source(const Json& value) {
  if (value == "marian") return kMarian;
  if (value == "apple") return kApple;
  throw RequestRefused{};
}

Json sources_json(Sources sources) {
  Json names = Json::array();
  if (sources & kMarian) names.push_back("marian");
  if (sources & kApple) names.push_back("apple");
  return names;
}

int source_count(Sources sources) { return ((sources & kMarian) ? 1 : 0) + ((sources & kApple) ? 1 : 0); }

std::string read_language(const Json& object, std::string_view key) {
  auto language = json::require_string(object, key);
  // The script rule of an empty text accepts exactly the known languages.
  if (!fits_script("", language)) throw RequestRefused{};
  return language;
}

Row read_row(const Json& value) {
  if (!value.is_object()) throw RequestRefused{};
  Row row{json::require_string(value, "text"), 0, false};
  const Json* sources = json::member(value, "sources");
  if (sources == nullptr || !sources->is_array()) throw RequestRefused{};
  for (const auto& source : *sources) row.sources |= read_source(source);
  const Json* isCopy = json::member(value, "isCopy");
  if (isCopy == nullptr || !isCopy->is_boolean()) throw RequestRefused{};
  row.isCopy = isCopy->get<bool>();
  return row;
}

Json row_json(const Row& row) {
  return Json{{"isCopy", row.isCopy}, {"sources", sources_json(row.sources)}, {"text", row.text}};
}

}  // namespace kolvi::word_alternatives
