#include "text/Term.h"

#include <algorithm>
#include <unordered_map>

#include "json/Fields.h"

namespace kolvi::text {

namespace {

std::vector<std::string> string_list(const Json& object, std::string_view key) {
  const Json* value = json::member(object, key);
  if (value == nullptr || value->is_null()) return {};
  if (!value->is_array()) throw RequestRefused{};
  std::vector<std::string> list;
  list.reserve(value->size());
  for (const auto& element : *value) {
    if (!element.is_string()) throw RequestRefused{};
    list.push_back(element.get<std::string>());
  }
  return list;
}

// Appends each string of `from` that `to` does not hold yet.
void add_new(std::vector<std::string>& to, const std::vector<std::string>& from) {
  for (const auto& value : from) {
    if (std::find(to.begin(), to.end(), value) == to.end()) to.push_back(value);
  }
}

}  // namespace

Term parse_term(const Json& object, TermReading reading) {
  if (!object.is_object()) throw RequestRefused{};
  Term term;
  term.text = json::require_string(object, "text");
  term.heard = string_list(object, "heard");
  const Json* unconditional = json::member(object, "unconditional");
  if (reading == TermReading::Preset && unconditional != nullptr && unconditional->is_boolean()) {
    if (unconditional->get<bool>()) term.unconditional = term.heard;
  } else {
    term.unconditional = string_list(object, "unconditional");
  }
  if (reading == TermReading::Preset) term.ambiguous = string_list(object, "ambiguous");
  return term;
}

std::vector<Term> parse_terms(const Json* list, TermReading reading) {
  if (list == nullptr || list->is_null()) return {};
  if (!list->is_array()) throw RequestRefused{};
  std::vector<Term> terms;
  terms.reserve(list->size());
  for (const auto& element : *list) terms.push_back(parse_term(element, reading));
  return terms;
}

Json term_json(const Term& term) {
  return Json{{"text", term.text},
              {"heard", term.heard},
              {"ambiguous", term.ambiguous},
              {"unconditional", term.unconditional}};
}

Json terms_json(const std::vector<Term>& terms) {
  Json list = Json::array();
  for (const auto& term : terms) list.push_back(term_json(term));
  return list;
}

std::vector<Term> merged(const std::vector<Term>& terms) {
  std::vector<Term> output;
  std::unordered_map<std::string_view, std::size_t> positions;  // text -> index in output
  positions.reserve(terms.size());
  for (const auto& term : terms) {
    const auto [found, added] = positions.try_emplace(term.text, output.size());
    if (added) output.push_back({term.text, {}, {}, {}});
    auto& same = output[found->second];
    add_new(same.heard, term.heard);
    add_new(same.ambiguous, term.ambiguous);
    add_new(same.unconditional, term.unconditional);
  }
  return output;
}

}  // namespace kolvi::text
