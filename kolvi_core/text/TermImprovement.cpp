#include "text/TermImprovement.h"

#include <algorithm>
#include <string>
#include <vector>

#include "json/Fields.h"
#include "text/ClusterText.h"
#include "text/Term.h"
#include "text/UnicodeText.h"

namespace kolvi::text {

namespace {

// One heard form of one term, in term order and then heard-list order.
struct Variant {
  const std::string* heard;
  const std::string* write;
  bool unconditional;
};

std::vector<Variant> variants_of(const std::vector<Term>& terms) {
  std::vector<Variant> variants;
  for (const auto& term : terms) {
    for (const auto& heard : term.heard) {
      const bool unconditional =
          std::find(term.unconditional.begin(), term.unconditional.end(), heard) != term.unconditional.end();
      variants.push_back({&heard, &term.text, unconditional});
    }
  }
  return variants;
}

// Heard forms found in the text, each once, in the order found.
std::vector<std::string_view> found_heard_forms(std::string_view text, const std::vector<Variant>& variants) {
  std::vector<const Variant*> owners;
  std::vector<ClusterPattern> patterns;
  for (const auto& variant : variants) {
    if (variant.heard->empty()) continue;
    owners.push_back(&variant);
    patterns.push_back({lowercase(*variant.heard), graphemes(*variant.heard).size()});
  }

  std::vector<std::string_view> found;
  if (patterns.empty()) return found;
  const ClusterText clusters(text);
  bool insideWord = false;  // the previous cluster begins with a letter or digit
  for (std::size_t i = 0; i < clusters.size();) {
    const auto match = insideWord ? std::nullopt : clusters.longest_match(i, patterns);
    if (!match) {
      insideWord = clusters.starts_alphanumeric(i);
      ++i;
      continue;
    }
    const std::string_view heard = *owners[*match]->heard;
    if (std::find(found.begin(), found.end(), heard) == found.end()) found.push_back(heard);
    i += patterns[*match].clusters;
    insideWord = clusters.starts_alphanumeric(i - 1);
  }
  return found;
}

}  // namespace

Json term_improvement_plan(const Json& request) {
  json::require_object(request);
  const Json* listed = json::member(request, "terms");
  if (listed == nullptr || !listed->is_array()) throw RequestRefused{};
  const auto terms = parse_terms(listed, TermReading::Plan);
  const auto text = json::require_string(request, "text");

  const auto variants = variants_of(terms);
  Json certain = Json::array();
  Json questions = Json::array();
  for (const auto heard : found_heard_forms(text, variants)) {
    // The first term that lists the heard form decides its text and certainty.
    const auto first = std::find_if(variants.begin(), variants.end(),
                                    [&](const Variant& variant) { return *variant.heard == heard; });
    (first->unconditional ? certain : questions).push_back(Json{{"heard", heard}, {"write", *first->write}});
  }
  return Json{{"certain", std::move(certain)}, {"questions", std::move(questions)}};
}

}  // namespace kolvi::text
