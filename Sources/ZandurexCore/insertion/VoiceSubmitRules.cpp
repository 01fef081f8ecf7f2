#include "insertion/VoiceSubmitRules.h"

#include <algorithm>
#include <memory>

#include "bridge/CoreBridge.h"
#include "bridge/RequiredCall.h"
#include "kolvi_core.h"

namespace zandurex {

// Found by argument-dependent lookup, so beside the type's namespace.
template <class BasicJsonType>
void from_json(const BasicJsonType& json, VoiceSubmitRules& rules) {
  json.at("terminals").get_to(rules.terminals);
  const auto& chat = json.at("chatInputs");
  chat.at("bundles").get_to(rules.chatInputApplications);
  chat.at("classPrefix").get_to(rules.chatInputClassPrefix);
}

namespace {

struct AnswerRelease {
  void operator()(char* answer) const { kolvi_string_free(answer); }
};

}  // namespace

const VoiceSubmitRules& voiceSubmitRules() {
  static const VoiceSubmitRules rules = [] {
    const std::unique_ptr<char, AnswerRelease> answer(kolvi_space_voice_submit_rules());
    if (!answer) coreContractBroken("kolvi_space_voice_submit_rules");
    return requiredDecode<VoiceSubmitRules>(answer.get(), "kolvi_space_voice_submit_rules");
  }();
  return rules;
}

bool hostsChatInput(std::string_view identifier) {
  const auto& list = voiceSubmitRules().chatInputApplications;
  return std::find(list.begin(), list.end(), identifier) != list.end();
}

}  // namespace zandurex
