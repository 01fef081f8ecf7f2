#include "usage/UsageBucket.h"

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct AddRequest {
  UsageBucket state;
  double seconds;
  double speechSeconds;
  std::int64_t chars;
  double latencyMs;
  double recognizeMs;
  double translateMs;
  double styleMs;
};
ZANDUREX_JSON_RECORD(AddRequest, state, seconds, speechSeconds, chars, latencyMs, recognizeMs, translateMs, styleMs)

struct StateRequest {
  UsageBucket state;
};
ZANDUREX_JSON_RECORD(StateRequest, state)

}  // namespace

void UsageBucket::add(double seconds, double speechSeconds, std::int64_t chars, double latencyMs, double recognizeMs,
                      double translateMs, double styleMs) {
  const AddRequest request{*this, seconds, speechSeconds, chars, latencyMs, recognizeMs, translateMs, styleMs};
  if (const auto answer =
          CoreBridge::tolerated<UsageBucket>(kolvi_usage_bucket_add, request, "kolvi_usage_bucket_add")) {
    *this = *answer;
  }
}

JSONValue::Object UsageBucket::jsonObject() const {
  const auto answer =
      CoreBridge::tolerated<JSONValue>(kolvi_usage_bucket_event, StateRequest{*this}, "kolvi_usage_bucket_event");
  if (!answer || answer->kind() != JSONValue::Kind::object) return {};
  return answer->json().get<JSONValue::Object>();
}

}  // namespace zandurex
