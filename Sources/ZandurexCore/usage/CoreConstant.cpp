#include "usage/CoreConstant.h"

#include <memory>

#include "kolvi_core.h"

namespace zandurex {

std::optional<std::string> coreConstant(char* (*function)()) {
  const std::unique_ptr<char, decltype(&kolvi_string_free)> answer(function(), &kolvi_string_free);
  if (!answer) return std::nullopt;
  return std::string(answer.get());
}

}  // namespace zandurex
