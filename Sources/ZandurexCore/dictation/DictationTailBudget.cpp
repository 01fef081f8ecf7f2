#include "dictation/DictationTailBudget.h"

#include <memory>

#include "bridge/CoreBridge.h"
#include "bridge/RequiredCall.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct TailConstants {
  double baseSeconds = 0;
  double perTokenMs = 0;
  double floorSeconds = 0;
  double ceilingSeconds = 0;
};
ZANDUREX_JSON_RECORD(TailConstants, baseSeconds, perTokenMs, floorSeconds, ceilingSeconds)

struct TextRequest {
  std::string text;
};
ZANDUREX_JSON_RECORD(TextRequest, text)

struct GroupsRequest {
  std::vector<std::string> groups;
};
ZANDUREX_JSON_RECORD(GroupsRequest, groups)

struct BudgetAnswer {
  double seconds = 0;
};
ZANDUREX_JSON_RECORD(BudgetAnswer, seconds)

struct AnswerRelease {
  void operator()(char* answer) const { kolvi_string_free(answer); }
};

const TailConstants& constants() {
  static const TailConstants value = [] {
    const std::unique_ptr<char, AnswerRelease> answer(kolvi_dictation_tail_constants());
    if (!answer) coreContractBroken("kolvi_dictation_tail_constants");
    return requiredDecode<TailConstants>(answer.get(), "kolvi_dictation_tail_constants");
  }();
  return value;
}

template <class Request>
DictationTailBudget::Seconds budget(const Request& request) {
  const auto answer =
      CoreBridge::tolerated<BudgetAnswer>(kolvi_dictation_tail_budget, request, "kolvi_dictation_tail_budget");
  return answer ? DictationTailBudget::Seconds(answer->seconds) : DictationTailBudget::floor();
}

}  // namespace

DictationTailBudget::Seconds DictationTailBudget::duration(const std::string& text) {
  return budget(TextRequest{text});
}

DictationTailBudget::Seconds DictationTailBudget::duration(const std::vector<std::string>& groups) {
  return budget(GroupsRequest{groups});
}

DictationTailBudget::Seconds DictationTailBudget::base() { return Seconds(constants().baseSeconds); }
DictationTailBudget::Seconds DictationTailBudget::perToken() { return Seconds(constants().perTokenMs / 1000); }
DictationTailBudget::Seconds DictationTailBudget::floor() { return Seconds(constants().floorSeconds); }
DictationTailBudget::Seconds DictationTailBudget::ceiling() { return Seconds(constants().ceilingSeconds); }

}  // namespace zandurex
