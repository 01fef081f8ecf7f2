#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace zandurex {

// A typo judge's verdict: use one correction, or leave the word as it is.
struct TypoChoice {
  enum class Kind { option, keep };
  Kind kind = Kind::keep;
  std::string text;  // the correction, for option

  static TypoChoice option(std::string text) { return {Kind::option, std::move(text)}; }
  static TypoChoice keep() { return {}; }

  friend bool operator==(const TypoChoice&, const TypoChoice&) = default;
};

// Settles the recheck of an automatic typo fix in its context. `options`
// holds the fixed word as it now reads first, then the other corrections.
// Blocks its caller (never the UI thread); nothing means no verdict, and a
// stopped caller gets nothing at once.
class TypoJudging {
 public:
  virtual ~TypoJudging() = default;
  virtual std::optional<TypoChoice> recheck(const std::string& before, const std::string& word,
                                            const std::string& after, const std::vector<std::string>& options,
                                            std::stop_token caller = {}) const = 0;
};

}  // namespace zandurex
