#pragma once
// Calls an exported core function the way the application does and hands back
// the answer text (freed at once), or nothing for a null answer.
#include <optional>
#include <string>

#include "kolvi_core.h"

namespace kolvi::test {

using RequestFunction = char* (*)(const char*);

inline std::optional<std::string> call(RequestFunction function, const char* request) {
  char* answer = function(request);
  if (answer == nullptr) return std::nullopt;
  std::string copy(answer);
  kolvi_string_free(answer);
  return copy;
}

inline std::string call_constant(char* (*function)()) {
  char* answer = function();
  std::string copy(answer);
  kolvi_string_free(answer);
  return copy;
}

}  // namespace kolvi::test
