#include "history/LastDictation.h"

#include <algorithm>
#include <cctype>

namespace zandurex {

std::optional<std::string> LastDictationRule::remembered(const std::optional<std::string>& previous,
                                                         const std::string& fresh) {
  const bool blank =
      std::all_of(fresh.begin(), fresh.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  return blank ? previous : std::optional(fresh);
}

}  // namespace zandurex
