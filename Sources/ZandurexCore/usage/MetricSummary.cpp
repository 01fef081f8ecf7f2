#include "usage/MetricSummary.h"

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct AddRequest {
  MetricSummary state;
  double value;
};
ZANDUREX_JSON_RECORD(AddRequest, state, value)

struct EventRequest {
  MetricSummary state;
  std::string name;
};
ZANDUREX_JSON_RECORD(EventRequest, state, name)

}  // namespace

void MetricSummary::add(double value) {
  if (const auto answer = CoreBridge::tolerated<MetricSummary>(kolvi_usage_metric_add, AddRequest{*this, value},
                                                               "kolvi_usage_metric_add")) {
    *this = *answer;
  }
}

std::map<std::string, std::int64_t> MetricSummary::jsonObject(const std::string& name) const {
  return CoreBridge::tolerated<std::map<std::string, std::int64_t>>(kolvi_usage_metric_event, EventRequest{*this, name},
                                                                    "kolvi_usage_metric_event")
      .value_or(std::map<std::string, std::int64_t>{});
}

}  // namespace zandurex
