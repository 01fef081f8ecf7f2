#include "history/LastDictation.h"

#include "text/Trimming.h"

namespace zandurex {

std::optional<std::string> LastDictationRule::remembered(const std::optional<std::string>& previous,
                                                         const std::string& fresh) {
  return trimmedWhitespaceAndNewlines(fresh).empty() ? previous : std::optional(fresh);
}

}  // namespace zandurex
