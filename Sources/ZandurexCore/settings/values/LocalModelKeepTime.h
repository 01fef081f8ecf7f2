#pragma once

#include <cstdint>

namespace zandurex {

// How long an idle local language model stays loaded, in minutes.
class LocalModelKeepTime {
 public:
  LocalModelKeepTime() = delete;

  static constexpr std::int64_t defaultMinutes = 15;

  // Limited to the allowed 2…30 minutes.
  static std::int64_t clamped(std::int64_t minutes);
};

}  // namespace zandurex
