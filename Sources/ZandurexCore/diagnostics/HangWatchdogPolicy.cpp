#include "diagnostics/HangWatchdogPolicy.h"

#include <algorithm>
#include <cstdio>
#include <regex>

namespace zandurex {

bool HangWatchdogPolicy::shouldSample(double now, double lastMainAnswer, std::optional<double> lastSample,
                                      std::optional<double> previousTick) const {
  if (previousTick && now - *previousTick > tickInterval * 2.5) return false;
  if (now - lastMainAnswer < threshold) return false;
  return !lastSample || now - *lastSample >= cooldown;
}

std::string HangWatchdogPolicy::fileName(const std::tm& time) {
  char name[64];
  std::snprintf(name, sizeof name, "hang-%04d%02d%02d-%02d%02d%02d.txt", time.tm_year + 1900, time.tm_mon + 1,
                time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
  return name;
}

std::vector<std::string> HangWatchdogPolicy::filesToDelete(std::vector<std::string> existing) const {
  static const std::regex report(R"(^hang-\d{8}-\d{6}\.txt$)");
  std::erase_if(existing, [](const std::string& name) { return !std::regex_match(name, report); });
  std::sort(existing.begin(), existing.end());
  const auto keep = static_cast<std::size_t>(std::max<std::int64_t>(maxFiles, 0));
  if (existing.size() <= keep) return {};
  existing.resize(existing.size() - keep);
  return existing;
}

}  // namespace zandurex
