#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace zandurex {

// How long the post-processing tail may run before the unprocessed text is
// inserted. The budget always comes from the core; the four constants only
// describe its formula (for the settings and the journal). Any thread.
class DictationTailBudget {
 public:
  DictationTailBudget() = delete;
  using Seconds = std::chrono::duration<double>;

  // A refused request gives the floor, the budget of an empty text.
  static Seconds duration(const std::string& text);
  static Seconds duration(const std::vector<std::string>& groups);

  static Seconds base();
  static Seconds perToken();
  static Seconds floor();
  static Seconds ceiling();
};

}  // namespace zandurex
