#pragma once
#include <string>
#include <vector>

namespace zandurex {

// A vocabulary term; the recogniser reads only how many there are.
struct Term {
  std::string text;                        // written form
  std::vector<std::string> heard;          // heard forms
  std::vector<std::string> ambiguous;
  std::vector<std::string> unconditional;
  bool operator==(const Term&) const = default;
};

}  // namespace zandurex
