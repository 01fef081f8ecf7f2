#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace zandurex {

// The user's changes to the core's built-in capital abbreviations, per
// language code: words added and built-in words hidden. Words are kept as the
// abbreviation check returned them (trimmed, in capitals) and compared
// exactly; each list holds a word at most once, in the order it was added.
struct AbbreviationEdits {
  using Lists = std::map<std::string, std::vector<std::string>>;

  Lists added;
  Lists removed;

  // "en", "ru", "uk".
  static const std::vector<std::string>& languages();
  // An empty list of each language in both maps.
  static const AbbreviationEdits& empty();

  // What the user sees for a language: the built-in list without the hidden
  // words, plus the added ones, without repeats (canonically equivalent texts
  // count as one), sorted by Unicode scalar values.
  std::vector<std::string> effective(std::string_view language, const std::vector<std::string>& builtIn) const;
  // A built-in word is shown again rather than added.
  void add(const std::string& word, const std::string& language, const std::vector<std::string>& builtIn);
  // An added word is dropped; a built-in one is hidden.
  void remove(const std::string& word, const std::string& language, const std::vector<std::string>& builtIn);
  // Empty lists for the language in both maps.
  void reset(const std::string& language);

  friend bool operator==(const AbbreviationEdits&, const AbbreviationEdits&) = default;
};

// {"added": {code: [word]}, "removed": {code: [word]}}, both always written;
// either may be absent on reading and is then an empty map (no languages).
void to_json(nlohmann::json& json, const AbbreviationEdits& edits);
void to_json(nlohmann::ordered_json& json, const AbbreviationEdits& edits);
void from_json(const nlohmann::json& json, AbbreviationEdits& edits);

}  // namespace zandurex
