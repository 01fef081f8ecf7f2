#include "AutoKeyboard/LayoutFixModelDeadlines.h"

#include <nlohmann/json.hpp>

#include "kolvi_core.h"

namespace zandurex {

const LayoutFixModelDeadlines& LayoutFixModelDeadlines::current() {
  static const LayoutFixModelDeadlines deadlines = read(kolvi_layout_fix_timings);
  return deadlines;
}

LayoutFixModelDeadlines LayoutFixModelDeadlines::read(CoreFunction timings) {
  return CoreBridge::tolerated<LayoutFixModelDeadlines>(timings, nlohmann::ordered_json::object(),
                                                        "kolvi_layout_fix_timings")
      .value_or(LayoutFixModelDeadlines{});
}

std::chrono::milliseconds LayoutFixModelDeadlines::layoutJudgeLimit() const {
  return std::chrono::milliseconds(layoutJudgeDeadlineMs.value_or(300));
}

std::chrono::milliseconds LayoutFixModelDeadlines::typoScorerLimit() const {
  return std::chrono::milliseconds(typoScorerDeadlineMs.value_or(250));
}

}  // namespace zandurex
