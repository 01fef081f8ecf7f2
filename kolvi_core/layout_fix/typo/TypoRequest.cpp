#include "layout_fix/typo/TypoRequest.h"

#include <algorithm>
#include <limits>

#include "layout_fix/Record.h"

namespace kolvi::layout_fix::typo {

namespace {

std::optional<std::vector<std::string>> nullable_strings(const Record& r, std::string_view name) {
  const Json* v = r.get(name);
  if (v == nullptr || v->is_null()) return std::nullopt;
  return strings_of(*v);
}

// The host's bridge writes non-finite scores as strings.
double score_of(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (text == "-inf") return -std::numeric_limits<double>::infinity();
    if (text == "+inf") return std::numeric_limits<double>::infinity();
    if (text == "nan") return std::numeric_limits<double>::quiet_NaN();
  }
  throw RequestRefused{};
}

}  // namespace

TypoRequest TypoRequest::read(const Json& value) {
  const Record r(value, {"keys", "boundary", "active", "layouts", "typedKnown", "previousBoundary", "skipLayouts",
                         "history", "guesses", "known", "neverWords", "bold", "scorer", "scores", "keyPositions",
                         "explain"});
  TypoRequest request;
  request.keys = r.required_strings("keys");
  request.boundary = r.optional_string("boundary");
  request.active = r.required_string("active");
  request.layouts = r.required_array("layouts");
  if (const Json* known = r.get("typedKnown"); known != nullptr && !known->is_null()) {
    if (!known->is_boolean()) throw RequestRefused{};
    request.typed_known = known->get<bool>();
  }
  request.previous_boundary = r.optional_string("previousBoundary");
  request.skip_layouts = r.strings_or_empty("skipLayouts");
  if (const Json* history = r.get("history")) request.history = read_history(*history);
  request.guesses = nullable_strings(r, "guesses");
  request.known = nullable_strings(r, "known");
  request.never_words = r.strings_or_empty("neverWords");
  request.bold = r.flag_or_false("bold");
  request.scorer = r.optional_string("scorer");
  if (const Json* scores = r.get("scores"); scores != nullptr && !scores->is_null()) {
    if (!scores->is_array()) throw RequestRefused{};
    std::vector<double> list;
    for (const auto& element : *scores) list.push_back(score_of(element));
    request.scores = std::move(list);
  }
  if (const Json* positions = r.get("keyPositions")) {
    if (!positions->is_object()) throw RequestRefused{};
    for (const auto& [name, position] : positions->items()) {
      if (!position.is_string()) throw RequestRefused{};
    }
    request.key_positions = *positions;
  }
  request.explain = r.flag_or_false("explain");
  return request;
}

std::vector<std::string> first_guesses(const TypoRequest& request, std::size_t limit) {
  if (!request.guesses) return {};
  const auto& all = *request.guesses;
  return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(limit, all.size()))};
}

}  // namespace kolvi::layout_fix::typo
