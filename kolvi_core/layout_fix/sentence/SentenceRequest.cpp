#include "layout_fix/sentence/SentenceRequest.h"

#include <algorithm>

#include "layout_fix/Record.h"
#include "layout_fix/keys/Language.h"

namespace kolvi::layout_fix::sentence {

namespace {

bool flag(const Record& r, std::string_view name, bool fallback) {
  const Json* value = r.get(name);
  if (value == nullptr) return fallback;
  if (!value->is_boolean()) throw RequestRefused{};
  return value->get<bool>();
}

// An answer the word engine can read; anything else is dropped here so that
// one malformed answer never refuses the whole sentence.
bool well_formed(const Json& element) {
  if (!element.is_object()) return false;
  const auto language = element.find("language");
  const auto word = element.find("word");
  const auto known = element.find("known");
  if (language == element.end() || !language->is_string() || !parse_language(language->get<std::string>())) {
    return false;
  }
  if (word == element.end() || !word->is_string() || known == element.end() || !known->is_boolean()) return false;
  const auto correction = element.find("correction");
  return correction == element.end() || correction->is_null() || correction->is_string();
}

std::map<std::string, std::string> text_map(const Json* value) {
  std::map<std::string, std::string> map;
  if (value == nullptr) return map;
  if (!value->is_object()) throw RequestRefused{};
  for (const auto& [key, entry] : value->items()) {
    if (!entry.is_string()) throw RequestRefused{};
    map[key] = entry.get<std::string>();
  }
  return map;
}

}  // namespace

Request Request::read(const Json& value) {
  const Record r(value, {"text", "atStart", "active", "layouts", "pairs", "preferredCyrillic", "skipLayouts",
                         "neverWords", "lookBack", "known", "judgments", "abbreviations", "fixTypos", "terminal",
                         "transformations", "transformationsOnly", "keyPositions"});
  Request request;
  request.text = r.required_string("text");
  const Json* at_start = r.get("atStart");
  if (at_start == nullptr || !at_start->is_boolean()) throw RequestRefused{};
  request.at_start = at_start->get<bool>();
  request.active = r.required_string("active");
  request.layouts = r.required_array("layouts");
  request.pairs = r.required_strings("pairs");
  request.preferred_cyrillic = r.optional_string("preferredCyrillic");
  request.skip_layouts = r.strings_or_empty("skipLayouts");
  request.never_words = r.strings_or_empty("neverWords");
  request.look_back = r.raw("lookBack");
  if (const Json* known = r.get("known"); known != nullptr && !known->is_null()) {
    if (!known->is_array()) throw RequestRefused{};
    Json list = Json::array();
    for (const auto& element : *known) {
      if (well_formed(element)) list.push_back(element);
    }
    request.known = std::move(list);
  }
  request.judgments = text_map(r.get("judgments"));
  request.abbreviations = r.raw("abbreviations");
  request.fix_typos = flag(r, "fixTypos", true);
  request.terminal = flag(r, "terminal", false);
  request.transformations = r.raw("transformations");
  request.transformations_only = flag(r, "transformationsOnly", false);
  if (const Json* positions = r.get("keyPositions")) {
    text_map(positions);
    request.key_positions = *positions;
  }
  return request;
}

bool Request::skips(const std::string& layout_id) const {
  return std::find(skip_layouts.begin(), skip_layouts.end(), layout_id) != skip_layouts.end();
}

}  // namespace kolvi::layout_fix::sentence
