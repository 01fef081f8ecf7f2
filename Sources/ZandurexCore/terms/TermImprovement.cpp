#include "terms/TermImprovement.h"

namespace zandurex {

TermImprovement::Plan TermImprovement::plan(const std::string&, const std::vector<Term>&) { return {}; }

std::string TermImprovement::substitutedBlindly(const std::string& text, const std::vector<Term>&) { return text; }

void TermImprovement::improved(const std::string& text, const std::vector<Term>&, std::stop_token,
                               std::function<void(std::string)> done) const {
  done(text);
}

}  // namespace zandurex
