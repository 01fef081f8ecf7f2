#include "usage/UsageInteger.h"

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"
#include "usage/CoreConstant.h"

namespace zandurex {

namespace {

struct ValueRequest {
  double value;
};
ZANDUREX_JSON_RECORD(ValueRequest, value)

struct ValueAnswer {
  std::int64_t value = 0;
};
ZANDUREX_JSON_RECORD(ValueAnswer, value)

}  // namespace

ZANDUREX_JSON_RECORD_WITH_DEFAULT(UsageInteger::Limits, maximum, minimumSpeechSeconds)

std::int64_t UsageInteger::from(double value) {
  const auto answer =
      CoreBridge::tolerated<ValueAnswer>(kolvi_usage_integer, ValueRequest{value}, "kolvi_usage_integer");
  return answer ? answer->value : 0;
}

const UsageInteger::Limits& UsageInteger::limits() {
  static const Limits shared = [] {
    try {
      if (const auto answer = coreConstant(kolvi_usage_limits)) return CoreBridge::decode<Limits>(*answer);
    } catch (const std::exception&) {
    }
    return Limits{};
  }();
  return shared;
}

}  // namespace zandurex
