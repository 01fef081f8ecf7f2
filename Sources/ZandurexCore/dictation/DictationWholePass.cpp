#include "dictation/DictationWholePass.h"

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct PlanRequest {
  double audioSeconds = 0;
  bool overflowed = false;
  std::optional<bool> fallback;  // written only when set
};
template <class BasicJsonType>
void to_json(BasicJsonType& json, const PlanRequest& request) {
  json["audioSeconds"] = request.audioSeconds;
  json["overflowed"] = request.overflowed;
  if (request.fallback) json["fallback"] = *request.fallback;
}

struct PlanAnswer {
  bool run = false;
  double deadlineSeconds = 0;
};
ZANDUREX_JSON_RECORD(PlanAnswer, run, deadlineSeconds)

struct PickRequest {
  std::string joined;
  std::optional<std::string> whole;
};
ZANDUREX_JSON_RECORD(PickRequest, joined, whole)

struct PickAnswer {
  std::string text;
  std::string source;
};
ZANDUREX_JSON_RECORD(PickAnswer, text, source)

}  // namespace

DictationWholePass::Plan DictationWholePass::plan(double audioSeconds, bool overflowed, bool fallback) {
  const PlanRequest request{audioSeconds, overflowed, fallback ? std::optional<bool>(true) : std::nullopt};
  const auto answer = CoreBridge::tolerated<PlanAnswer>(kolvi_whole_pass_plan, request, "kolvi_whole_pass_plan");
  if (!answer) return {};
  return {answer->run, std::chrono::duration<double>(answer->deadlineSeconds)};
}

DictationWholePass::Pick DictationWholePass::pick(const std::string& joined, const std::optional<std::string>& whole) {
  const auto answer =
      CoreBridge::tolerated<PickAnswer>(kolvi_whole_pass_pick, PickRequest{joined, whole}, "kolvi_whole_pass_pick");
  if (!answer) return {joined, false};
  return {answer->text, answer->source == "whole"};
}

}  // namespace zandurex
