#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "speech/Term.h"

namespace zandurex {

// Improves recognised text with the active terms: certain replacements, and
// questions to the term judge. Main thread; `done` runs once on the main
// thread. Until the replacement rules are wired every text comes back as it
// was.
class TermImprovement {
 public:
  struct Plan {
    std::size_t certain = 0;
    std::size_t questions = 0;
  };

  static Plan plan(const std::string& text, const std::vector<Term>& terms);
  static std::string substitutedBlindly(const std::string& text, const std::vector<Term>& terms);
  void improved(const std::string& text, const std::vector<Term>& terms, std::stop_token stop,
                std::function<void(std::string)> done) const;
};

}  // namespace zandurex
