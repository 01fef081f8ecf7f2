#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "AutoKeyboard/TypoJudging.h"
#include "AutoKeyboard/TypoScoring.h"

namespace zandurex {

// Settles a recheck by log-probabilities: each option followed by the text
// after it is scored in the context before it, and another correction wins
// only when it beats the word as it now reads by a fixed margin. Threading:
// as its scorer.
class ScoringTypoJudge final : public TypoJudging {
 public:
  static constexpr double margin = 3.0;

  explicit ScoringTypoJudge(std::shared_ptr<const TypoScoring> scorer);

  // `word` is not read: options[0] is the word as it now reads.
  std::optional<TypoChoice> recheck(const std::string& before, const std::string& word, const std::string& after,
                                    const std::vector<std::string>& options,
                                    std::stop_token caller = {}) const override;

 private:
  std::shared_ptr<const TypoScoring> scorer_;
};

}  // namespace zandurex
