#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "bridge/CoreBridge.h"

namespace zandurex {

// The local model's deadlines as the core's layout-correction timings give
// them, in milliseconds, used as given. An absent value leaves its user's own
// default in force.
struct LayoutFixModelDeadlines {
  std::optional<std::int64_t> layoutJudgeDeadlineMs;
  std::optional<std::int64_t> typoScorerDeadlineMs;

  // The process's deadlines, read from the core on first use and then kept.
  static const LayoutFixModelDeadlines& current();
  // Asks the timings function; a refused or unreadable answer (counted at
  // the door "kolvi_layout_fix_timings") leaves both deadlines absent.
  static LayoutFixModelDeadlines read(CoreFunction timings);

  std::chrono::milliseconds layoutJudgeLimit() const;  // 300 ms when absent
  std::chrono::milliseconds typoScorerLimit() const;   // 250 ms when absent

  friend bool operator==(const LayoutFixModelDeadlines&, const LayoutFixModelDeadlines&) = default;
};
ZANDUREX_JSON_RECORD_WITH_DEFAULT(LayoutFixModelDeadlines, layoutJudgeDeadlineMs, typoScorerDeadlineMs)

}  // namespace zandurex
