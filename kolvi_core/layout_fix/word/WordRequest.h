#pragma once
// The word request of the candidates and decision steps, with the spell
// checker's answers and the words typed before.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "json/Json.h"
#include "layout_fix/keys/Language.h"

namespace kolvi::layout_fix {

struct KnownAnswer {
  std::string language;
  std::string word;
  bool known = false;
  std::optional<std::string> correction;
};

struct HistoryItem {
  std::vector<std::string> keys;
  std::optional<std::string> boundary;
  bool space_after = false;
};

struct WordRequest {
  std::vector<std::string> keys;
  std::optional<std::string> boundary, previous_boundary, preferred_cyrillic;
  std::string active;
  Json layouts;
  std::vector<std::string> pairs, skip_layouts, never_words;
  std::vector<KnownAnswer> known;
  std::optional<std::string> judge;
  std::vector<HistoryItem> history;
  std::optional<Json> look_back, abbreviations;
  Json key_positions = Json::object();
  bool terminal = false;

  // Refuses (RequestRefused) a value that does not read as a word request.
  static WordRequest read(const Json& value);
  bool skips(const std::string& layout_id) const;
};

std::vector<HistoryItem> read_history(const Json& value);

// (language, word) lookups over the answers; a later answer wins.
using KnownTable = std::map<std::pair<Language, std::string>, bool>;
using CorrectionTable = std::map<std::pair<Language, std::string>, std::string>;
KnownTable known_table(const std::vector<KnownAnswer>& answers);
CorrectionTable correction_table(const std::vector<KnownAnswer>& answers);
// Lower-cased never-words.
std::set<std::u32string> never_set(const std::vector<std::string>& words);

enum class Answer { No, Yes, Unasked };
Answer lookup(const KnownTable& table, Language language, const std::u32string& word);

}  // namespace kolvi::layout_fix
