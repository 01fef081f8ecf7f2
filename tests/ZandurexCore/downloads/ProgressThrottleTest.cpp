#include "downloads/ProgressThrottle.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace zandurex {
namespace {

TEST(ProgressThrottle, PassesAtMostOneReportPerIntervalAndAlwaysTheEnd) {
  double now = 0;
  std::vector<std::optional<double>> passed;
  const auto progress = ProgressThrottle::wrap([&](std::optional<double> f) { passed.push_back(f); },
                                               std::chrono::milliseconds(100), [&] { return now; });
  const std::vector<std::pair<double, std::optional<double>>> reports = {
      {0.00, 0.1}, {0.05, 0.2}, {0.09, 0.3}, {0.10, 0.4}, {0.15, std::nullopt}, {0.16, std::nullopt},
      {0.17, 0.5}, {0.18, 1.0}};
  for (const auto& [time, fraction] : reports) {
    now = time;
    progress(fraction);
  }
  EXPECT_EQ(passed, (std::vector<std::optional<double>>{0.1, 0.4, std::nullopt, 0.5, 1.0}));
}

}  // namespace
}  // namespace zandurex
