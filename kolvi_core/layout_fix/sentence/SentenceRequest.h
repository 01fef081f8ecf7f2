#pragma once
// The sentence request: the text before the caret with the layouts, the
// spell checker's and the judge's answers gathered so far.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "json/Json.h"

namespace kolvi::layout_fix::sentence {

struct Request {
  std::string text;
  bool at_start = false;
  std::string active;
  Json layouts;
  std::vector<std::string> pairs;
  std::optional<std::string> preferred_cyrillic;
  std::vector<std::string> skip_layouts, never_words;
  std::optional<Json> look_back;
  // The well-formed answers only; nothing when none were sent yet.
  std::optional<Json> known;
  std::map<std::string, std::string> judgments;
  std::optional<Json> abbreviations;
  bool fix_typos = true;
  bool terminal = false;
  std::optional<Json> transformations;
  bool transformations_only = false;
  Json key_positions = Json::object();

  // Refuses (RequestRefused) a value that does not read as a sentence request.
  static Request read(const Json& value);
  bool skips(const std::string& layout_id) const;
  // The answers to hand on to a word request: an empty list when none came.
  Json known_list() const { return known ? *known : Json::array(); }
};

}  // namespace kolvi::layout_fix::sentence
