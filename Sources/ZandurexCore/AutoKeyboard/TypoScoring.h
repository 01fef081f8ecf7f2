#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace zandurex {

// Scores typo candidates with a language model in the context left of them.
// Blocks its caller (never the UI thread); a stopped caller gets nothing at
// once.
class TypoScoring {
 public:
  virtual ~TypoScoring() = default;
  // The scoring model's name, sent to the core as a typo request's "scorer".
  virtual const std::string& modelName() const = 0;
  // One score per candidate, in candidate order, higher meaning likelier; or
  // nothing.
  virtual std::optional<std::vector<double>> score(const std::string& left, const std::vector<std::string>& candidates,
                                                   std::stop_token caller = {}) const = 0;
};

}  // namespace zandurex
