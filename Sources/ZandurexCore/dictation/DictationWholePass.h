#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace zandurex {

// Whether the whole dictation's audio is recognised once more after the
// stop, and which text is used afterwards. Stateless; any thread.
class DictationWholePass {
 public:
  DictationWholePass() = delete;

  struct Plan {
    bool runs = false;
    std::chrono::duration<double> deadline{0};
    friend bool operator==(const Plan&, const Plan&) = default;
  };

  struct Pick {
    std::string text;
    bool usedWhole = false;
    friend bool operator==(const Pick&, const Pick&) = default;
  };

  // `fallback`: the pass stands in for a path that gave no usable text. A
  // refused request does not run the pass.
  static Plan plan(double audioSeconds, bool overflowed, bool fallback = false);

  // The trimmed whole-session text when there is one, else `joined`; a
  // refused request keeps `joined`.
  static Pick pick(const std::string& joined, const std::optional<std::string>& whole);
};

}  // namespace zandurex
