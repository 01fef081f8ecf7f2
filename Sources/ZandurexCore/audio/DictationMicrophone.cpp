#include "audio/DictationMicrophone.h"

#include <algorithm>

namespace zandurex {

std::optional<std::string> DictationMicrophone::resolvedUID(
    const std::optional<std::string>& preferred, const std::vector<std::string>& availableUIDs) {
  if (!preferred || preferred->empty()) return std::nullopt;
  if (std::find(availableUIDs.begin(), availableUIDs.end(), *preferred) == availableUIDs.end()) {
    return std::nullopt;
  }
  return preferred;
}

bool DictationMicrophone::fellBack(const std::optional<std::string>& preferred,
                                   const std::optional<std::string>& resolved) {
  return preferred && !preferred->empty() && !resolved;
}

}  // namespace zandurex
