#include "layout_fix/word/WordRequest.h"

#include <algorithm>

#include "layout_fix/Record.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix {

namespace {

KnownAnswer read_known(const Json& value) {
  const Record r(value, {"language", "word", "known", "correction"});
  KnownAnswer answer;
  answer.language = r.required_string("language");
  answer.word = r.required_string("word");
  const Json* known = r.get("known");
  if (known == nullptr || !known->is_boolean()) throw RequestRefused{};
  answer.known = known->get<bool>();
  answer.correction = r.optional_string("correction");
  return answer;
}

HistoryItem read_item(const Json& value) {
  const Record r(value, {"keys", "boundary", "spaceAfter"});
  HistoryItem item;
  item.keys = r.required_strings("keys");
  item.boundary = r.optional_string("boundary");
  item.space_after = r.flag_or_false("spaceAfter");
  return item;
}

}  // namespace

std::vector<HistoryItem> read_history(const Json& value) {
  if (!value.is_array()) throw RequestRefused{};
  std::vector<HistoryItem> items;
  for (const auto& element : value) items.push_back(read_item(element));
  return items;
}

WordRequest WordRequest::read(const Json& value) {
  const Record r(value, {"keys", "boundary", "previousBoundary", "preferredCyrillic", "active", "layouts", "pairs",
                         "skipLayouts", "neverWords", "known", "judge", "history", "lookBack", "abbreviations",
                         "keyPositions", "terminal"});
  WordRequest request;
  request.keys = r.required_strings("keys");
  request.boundary = r.optional_string("boundary");
  request.previous_boundary = r.optional_string("previousBoundary");
  request.preferred_cyrillic = r.optional_string("preferredCyrillic");
  request.active = r.required_string("active");
  request.layouts = r.required_array("layouts");
  request.pairs = r.required_strings("pairs");
  request.skip_layouts = r.strings_or_empty("skipLayouts");
  request.never_words = r.strings_or_empty("neverWords");
  for (const auto& element : r.array_or_empty("known")) request.known.push_back(read_known(element));
  request.judge = r.optional_string("judge");
  if (const Json* history = r.get("history")) request.history = read_history(*history);
  request.look_back = r.raw("lookBack");
  request.abbreviations = r.raw("abbreviations");
  if (const Json* positions = r.get("keyPositions")) {
    if (!positions->is_object()) throw RequestRefused{};
    for (const auto& [name, position] : positions->items()) {
      if (!position.is_string()) throw RequestRefused{};
    }
    request.key_positions = *positions;
  }
  request.terminal = r.flag_or_false("terminal");
  return request;
}

bool WordRequest::skips(const std::string& layout_id) const {
  return std::find(skip_layouts.begin(), skip_layouts.end(), layout_id) != skip_layouts.end();
}

KnownTable known_table(const std::vector<KnownAnswer>& answers) {
  KnownTable table;
  for (const auto& answer : answers) {
    if (const auto language = parse_language(answer.language)) table[{*language, answer.word}] = answer.known;
  }
  return table;
}

CorrectionTable correction_table(const std::vector<KnownAnswer>& answers) {
  CorrectionTable table;
  for (const auto& answer : answers) {
    const auto language = parse_language(answer.language);
    if (language && answer.correction) table[{*language, answer.word}] = *answer.correction;
  }
  return table;
}

std::set<std::u32string> never_set(const std::vector<std::string>& words) {
  std::set<std::u32string> set;
  for (const auto& word : words) set.insert(text::lower(text::utf32(word)));
  return set;
}

Answer lookup(const KnownTable& table, Language language, const std::u32string& word) {
  const auto found = table.find({language, text::utf8(word)});
  if (found == table.end()) return Answer::Unasked;
  return found->second ? Answer::Yes : Answer::No;
}

}  // namespace kolvi::layout_fix
