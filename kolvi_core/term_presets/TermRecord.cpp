#include "term_presets/TermRecord.h"

#include <algorithm>

#include "json/Fields.h"
#include "text/Unicode.h"

namespace kolvi::term_presets {

namespace {

std::vector<std::string> read_list(const Json& term, std::string_view key) {
  const Json* v = json::member(term, key);
  if (v == nullptr || v->is_null()) return {};
  auto list = json::optional_string_array(term, key);
  if (!list) throw RequestRefused{};
  return std::move(*list);
}

void add_new(std::vector<std::string>& list, const std::vector<std::string>& additions) {
  for (const auto& s : additions) {
    if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
  }
}

std::vector<std::string> first_occurrences(const std::vector<std::string>& list) {
  std::vector<std::string> result;
  add_new(result, list);
  return result;
}

}  // namespace

Term read_term(const Json& value) {
  if (!value.is_object()) throw RequestRefused{};
  Term term{json::require_string(value, "text"), read_list(value, "heard"), read_list(value, "ambiguous"), {}};
  const Json* unconditional = json::member(value, "unconditional");
  if (unconditional != nullptr && unconditional->is_boolean()) {
    if (unconditional->get<bool>()) term.unconditional = term.heard;
  } else {
    term.unconditional = read_list(value, "unconditional");
  }
  return term;
}

std::vector<Term> parse_terms(const Json* terms) {
  if (terms == nullptr || terms->is_null()) return {};
  if (!terms->is_array()) throw RequestRefused{};
  std::vector<Term> result;
  result.reserve(terms->size());
  for (const auto& element : *terms) result.push_back(read_term(element));
  return result;
}

Json term_json(const Term& term) {
  return Json{{"ambiguous", term.ambiguous},
              {"heard", term.heard},
              {"text", term.text},
              {"unconditional", term.unconditional}};
}

std::vector<Term> merged(const std::vector<Term>& terms) {
  std::vector<Term> result;
  for (const auto& term : terms) {
    const auto same = std::find_if(result.begin(), result.end(), [&](const Term& t) { return t.text == term.text; });
    if (same == result.end()) {
      result.push_back({term.text, first_occurrences(term.heard), first_occurrences(term.ambiguous),
                        first_occurrences(term.unconditional)});
      continue;
    }
    add_new(same->heard, term.heard);
    add_new(same->ambiguous, term.ambiguous);
    add_new(same->unconditional, term.unconditional);
  }
  return result;
}

bool is_safe_identifier(std::string_view id) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < id.size(); ++count) {
    const auto c = text::next_code_point(id, at);
    if (count >= kMaximumIdentifierLength) return false;
    if (c != '-' && c != '_' && !text::is_alphanumeric(c)) return false;
  }
  return count > 0;
}

}  // namespace kolvi::term_presets
