#include "speech/LatencyLimits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct Choices {
  double minimumVadSilenceSeconds = 0.2;
  double maximumVadSilenceSeconds = 3.0;
  double vadSilenceStepSeconds = 0.05;
};
ZANDUREX_JSON_RECORD_WITH_DEFAULT(Choices, minimumVadSilenceSeconds, maximumVadSilenceSeconds, vadSilenceStepSeconds)

LatencyLimits read() {
  LatencyLimits limits;
  try {
    const auto choices = CoreBridge::decode<Choices>(
        CoreBridge::call([](const char*) { return kolvi_dictation_settings_choices(); }, "{}"));
    limits.pause.minimum = choices.minimumVadSilenceSeconds;
    limits.pause.maximum = choices.maximumVadSilenceSeconds;
    limits.pause.step = choices.vadSilenceStepSeconds;
  } catch (const std::exception&) {
    // The defaults are the core's own values.
  }
  return limits;
}

}  // namespace

double LatencyRange::snapped(double value) const {
  if (!std::isfinite(value)) return minimum;
  const double inside = std::clamp(value, minimum, maximum);
  const double steps = std::round((inside - minimum) / step);
  return std::clamp(minimum + steps * step, minimum, maximum);
}

std::string LatencyRange::valueText(double seconds, std::string_view unitWord) const {
  char number[64];
  std::snprintf(number, sizeof number, "%.*f", decimals, seconds);
  return std::string(number) + " " + std::string(unitWord);
}

const LatencyLimits& LatencyLimits::shared() {
  static const LatencyLimits limits = read();
  return limits;
}

}  // namespace zandurex
