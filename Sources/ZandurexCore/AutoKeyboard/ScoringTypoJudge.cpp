#include "AutoKeyboard/ScoringTypoJudge.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstddef>
#include <cstdint>
#include <utility>

namespace zandurex {

namespace {

std::string withoutTrailingWhitespace(const std::string& text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  auto end = static_cast<std::int32_t>(text.size());
  while (end > 0) {
    std::int32_t previous = end;
    UChar32 scalar = 0;
    U8_PREV(bytes, 0, previous, scalar);
    if (scalar < 0 || !u_isUWhiteSpace(scalar)) break;
    end = previous;
  }
  return text.substr(0, static_cast<std::size_t>(end));
}

}  // namespace

ScoringTypoJudge::ScoringTypoJudge(std::shared_ptr<const TypoScoring> scorer) : scorer_(std::move(scorer)) {}

std::optional<TypoChoice> ScoringTypoJudge::recheck(const std::string& before, const std::string& /*word*/,
                                                    const std::string& after, const std::vector<std::string>& options,
                                                    std::stop_token caller) const {
  // The scorer takes at most 16 candidates.
  if (options.size() < 2 || options.size() > 16) return std::nullopt;
  const std::string tail = withoutTrailingWhitespace(after);
  std::vector<std::string> candidates;
  candidates.reserve(options.size());
  for (const auto& option : options) candidates.push_back(option + tail);
  const auto scores = scorer_->score(before, candidates, caller);
  if (!scores || scores->size() != candidates.size()) return std::nullopt;
  std::size_t best = 1;
  for (std::size_t i = 2; i < scores->size(); ++i) {
    if ((*scores)[i] > (*scores)[best]) best = i;
  }
  if ((*scores)[best] - (*scores)[0] >= margin) return TypoChoice::option(options[best]);
  return TypoChoice::keep();
}

}  // namespace zandurex
