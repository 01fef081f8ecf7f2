#pragma once

#include <optional>
#include <stop_token>
#include <string>

namespace zandurex {

// A judge's pick between the two readings of a disputed word; it travels to
// the core as "A" (the first reading) or "B" (the second).
enum class Choice { a, b };

// "A" or "B".
inline const char* coreLetter(Choice choice) { return choice == Choice::a ? "A" : "B"; }

// Settles a word the layout rules cannot: which of two readings is meant.
// choose blocks its caller (never the UI thread) and answers nothing when it
// has no verdict; a stopped caller gets nothing at once.
class LayoutJudging {
 public:
  virtual ~LayoutJudging() = default;
  virtual std::optional<Choice> choose(const std::string& a, const std::string& b,
                                       std::stop_token caller = {}) const = 0;
};

}  // namespace zandurex
