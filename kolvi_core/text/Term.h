#pragma once
// A term of a term preset: the written form and the forms in which the
// recogniser hears it, with its JSON reading, writing and merging rules.
#include <string>
#include <vector>

#include "json/Json.h"

namespace kolvi::text {

struct Term {
  std::string text;                        // the written form
  std::vector<std::string> heard;          // spellings the recogniser produces
  std::vector<std::string> ambiguous;      // carried along, never decided on
  std::vector<std::string> unconditional;  // replaced without asking the judge
};

// How a term is read: presets accept "unconditional": true/false and carry
// "ambiguous"; the improvement plan takes lists only and ignores "ambiguous".
enum class TermReading { Preset, Plan };

// Refuses the request when the term or one of its lists is malformed.
Term parse_term(const Json& object, TermReading reading = TermReading::Preset);
// Absent or null: no terms; an array: one term per element; else refused.
std::vector<Term> parse_terms(const Json* list, TermReading reading = TermReading::Preset);

// All four members, the three lists always present.
Json term_json(const Term& term);
Json terms_json(const std::vector<Term>& terms);

// Every text once, at its first position, with the lists of all its
// occurrences joined in order without repetitions.
std::vector<Term> merged(const std::vector<Term>& terms);

}  // namespace kolvi::text
