#include "insertion/TerminalApplications.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bridge/CoreBridge.h"
#include "bridge/RequiredCall.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct SubmitRules {
  std::vector<std::string> terminals;
};
template <class BasicJsonType>
void from_json(const BasicJsonType& json, SubmitRules& rules) {
  json.at("terminals").get_to(rules.terminals);
}

struct AnswerRelease {
  void operator()(char* answer) const { kolvi_string_free(answer); }
};

const std::vector<std::string>& terminals() {
  static const std::vector<std::string> list = [] {
    const std::unique_ptr<char, AnswerRelease> answer(kolvi_space_voice_submit_rules());
    if (!answer) coreContractBroken("kolvi_space_voice_submit_rules");
    return requiredDecode<SubmitRules>(answer.get(), "kolvi_space_voice_submit_rules").terminals;
  }();
  return list;
}

}  // namespace

bool isTerminalApplication(std::string_view identifier) {
  const auto& list = terminals();
  return std::find(list.begin(), list.end(), identifier) != list.end();
}

}  // namespace zandurex
