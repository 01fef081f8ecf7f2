#pragma once
// The last-word typo request as the host sends it at every stage of the
// conversation, with the spell checker's and the scoring model's answers.
#include <optional>
#include <string>
#include <vector>

#include "json/Json.h"
#include "layout_fix/word/WordRequest.h"

namespace kolvi::layout_fix::typo {

struct TypoRequest {
  std::vector<std::string> keys;
  std::optional<std::string> boundary;
  std::string active;
  Json layouts;
  std::optional<bool> typed_known;
  std::optional<std::string> previous_boundary;
  std::vector<std::string> skip_layouts;
  std::vector<HistoryItem> history;
  std::optional<std::vector<std::string>> guesses;
  std::optional<std::vector<std::string>> known;
  std::vector<std::string> never_words;
  bool bold = false;
  std::optional<std::string> scorer;
  std::optional<std::vector<double>> scores;
  Json key_positions = Json::object();
  bool explain = false;

  // Object by key or array by position (at least keys, boundary, active and
  // layouts); refuses (RequestRefused) anything else.
  static TypoRequest read(const Json& value);
};

// The first `limit` guesses (all when fewer, none when absent).
std::vector<std::string> first_guesses(const TypoRequest& request, std::size_t limit);

}  // namespace kolvi::layout_fix::typo
