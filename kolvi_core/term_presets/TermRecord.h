#pragma once
// A term of a term preset: its written form and the forms in which the
// recogniser hears it, with the JSON reading, writing and merging rules, and
// the rule for preset identifiers that may serve as file names.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "json/Json.h"

namespace kolvi::term_presets {

inline constexpr std::string_view kGeneralPresetID = "general";
inline constexpr std::size_t kMaximumIdentifierLength = 64;

struct Term {
  std::string text;
  std::vector<std::string> heard;
  std::vector<std::string> ambiguous;
  std::vector<std::string> unconditional;
};

// One term object; refuses a missing text or a malformed list. "unconditional"
// true means every heard form.
Term read_term(const Json& value);
// A preset's "terms" member; absent (nullptr) or null gives no terms.
std::vector<Term> parse_terms(const Json* terms);
Json term_json(const Term& term);

// Every text once, at its first position, with the heard, ambiguous and
// unconditional forms of its duplicates added without repeats.
std::vector<Term> merged(const std::vector<Term>& terms);

// 1 to 64 characters, each alphanumeric, "-" or "_".
bool is_safe_identifier(std::string_view id);

}  // namespace kolvi::term_presets
