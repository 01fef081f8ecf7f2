#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zandurex {

// The core's fixed tables of the voice submit gesture that insertion reads.
// Application ids are macOS bundle ids, Linux desktop ids and WM_CLASS names,
// matched exactly. Read once per process; any thread.
struct VoiceSubmitRules {
  std::vector<std::string> terminals;
  // Applications whose chat editors may report their hint text as the value.
  std::vector<std::string> chatInputApplications;
  // The start of the class of such an editor's message input.
  std::string chatInputClassPrefix;
};

const VoiceSubmitRules& voiceSubmitRules();

// Whether the application id names an application with such a chat editor.
bool hostsChatInput(std::string_view identifier);

}  // namespace zandurex
