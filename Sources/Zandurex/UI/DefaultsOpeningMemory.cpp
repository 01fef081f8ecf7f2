#include "DefaultsOpeningMemory.h"

#include <limits>

namespace zandurex {

namespace {

constexpr const char* key = "recognitionPreparation.lastOpeningSeconds";

}  // namespace

OpeningMemory defaultsOpeningMemory(UserDefaults& defaults) {
  return {
      .lastOpeningSeconds =
          [&defaults] {
            const auto stored = defaults.value(key);
            const auto seconds = stored ? stored->integer() : std::nullopt;
            return seconds && *seconds > 0 && *seconds <= std::numeric_limits<int>::max() ? static_cast<int>(*seconds) : 0;
          },
      .remember = [&defaults](int seconds) { defaults.setValue(key, JSONValue(seconds)); },
  };
}

}  // namespace zandurex
