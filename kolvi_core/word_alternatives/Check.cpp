#include "word_alternatives/Check.h"

#include <optional>
#include <string>
#include <vector>

#include "json/Fields.h"
#include "text/UnicodeText.h"
#include "word_alternatives/ComparisonKey.h"
#include "word_alternatives/Rows.h"
#include "word_alternatives/WordForms.h"

namespace kolvi::word_alternatives {

namespace {

struct Spelling {
  std::optional<bool> known;
  std::vector<std::string> guesses;
};

Spelling read_spelling(const Json& object) {
  const Json* spelling = json::member(object, "spelling");
  if (spelling == nullptr || !spelling->is_object()) throw RequestRefused{};
  Spelling result;
  const Json* known = json::member(*spelling, "known");
  if (known != nullptr && !known->is_null()) {
    if (!known->is_boolean()) throw RequestRefused{};
    result.known = known->get<bool>();
  }
  auto guesses = json::optional_string_array(*spelling, "guesses");
  if (!guesses) throw RequestRefused{};
  result.guesses = std::move(*guesses);
  return result;
}

struct CheckRow {
  Row row;
  Json given;  // the row's members as sent, answered unchanged
  Json reverse;
};

std::vector<CheckRow> read_rows(const Json& object) {
  const Json* rows = json::member(object, "rows");
  if (rows == nullptr || !rows->is_array()) throw RequestRefused{};
  std::vector<CheckRow> result;
  for (const auto& element : *rows) {
    if (!element.is_object()) throw RequestRefused{};
    const Json* row = json::member(element, "row");
    if (row == nullptr) throw RequestRefused{};
    const Json* reverse = json::member(element, "reverse");
    if (reverse == nullptr || !json::optional_string_array(element, "reverse")) throw RequestRefused{};
    CheckRow checked{read_row(*row), Json::object(), *reverse};
    for (const auto* name : {"isCopy", "sources", "text"}) checked.given[name] = row->at(name);
    result.push_back(std::move(checked));
  }
  return result;
}

bool starts_with_capital(std::string_view word) {
  std::size_t at = 0;
  return !word.empty() && text::is_uppercase(text::next_code_point(word, at));
}

}  // namespace

Json check(const Json& request) {
  const Json& object = json::require_object(request);
  const auto word = json::require_string(object, "word");
  const auto headword = json::optional_string(object, "headword");
  const auto from = read_language(object, "from");
  read_language(object, "to");
  const auto spelling = read_spelling(object);
  const auto rows = read_rows(object);

  const auto wordKey = key(word, from);
  const auto headwordKey = headword ? std::optional<std::string>(key(*headword, from)) : std::nullopt;

  Json checkedRows = Json::array();
  std::size_t checked = 0;
  bool supported = false;
  for (const auto& row : rows) {
    std::vector<std::string> reverseKeys;
    for (const auto& back : row.reverse) {
      auto k = key(back.get_ref<const std::string&>(), from);
      if (!k.empty()) reverseKeys.push_back(std::move(k));
    }
    std::string_view state = "diverged";
    if (row.row.isCopy) {
      state = "copy";
    } else if (from == "ja" || reverseKeys.empty()) {
      state = "unchecked";
    } else {
      for (const auto& k : reverseKeys) {
        if (reverse_matches(k, wordKey) || (headwordKey && reverse_matches(k, *headwordKey))) state = "matched";
      }
    }
    if (state == "matched" || state == "diverged") ++checked;
    const bool bothEngines = row.row.sources == (kMarian | kApple);
    if (state != "copy" && (state == "matched" || bothEngines)) supported = true;
    checkedRows.push_back(Json{{"reverse", row.reverse}, {"row", row.given}, {"state", state}});
  }

  Json warning = nullptr;
  Json guesses = Json::array();
  if (spelling.known == false) {
    warning = "typo";
    for (std::size_t i = 0; i < std::min(kMaximumGuesses, spelling.guesses.size()); ++i) {
      guesses.push_back(spelling.guesses[i]);
    }
  } else if (!spelling.known) {
    const auto trimmed = text::trim(word);
    if (checked >= 2 && !supported && !protected_identity(trimmed) &&
        (!starts_with_capital(trimmed) || from == "de")) {
      warning = "unconfirmed";
    }
  }
  return Json{{"guesses", std::move(guesses)}, {"rows", std::move(checkedRows)}, {"warning", std::move(warning)}};
}

}  // namespace kolvi::word_alternatives
