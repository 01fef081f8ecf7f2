#include "insertion/TerminalApplications.h"

#include <algorithm>

#include "insertion/VoiceSubmitRules.h"

namespace zandurex {

bool isTerminalApplication(std::string_view identifier) {
  const auto& list = voiceSubmitRules().terminals;
  return std::find(list.begin(), list.end(), identifier) != list.end();
}

}  // namespace zandurex
