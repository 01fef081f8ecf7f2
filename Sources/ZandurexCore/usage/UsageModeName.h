#pragma once

#include <string>
#include <string_view>

namespace zandurex {

// The stable usage name of a dictation mode ("optionSpace" → "plain"), from
// the core's table.
class UsageModeName {
 public:
  UsageModeName() = delete;

  // A combo the table does not know comes back unchanged.
  static std::string text(std::string_view combo);
};

}  // namespace zandurex
