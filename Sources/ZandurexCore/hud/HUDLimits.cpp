#include "hud/HUDLimits.h"

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct Choices {
  double hudMaximumWidth = 900;
  double minimumVadSilenceSeconds = 0.2;
  double hudPauseMaximumSeconds = 2.0;
  double vadSilenceStepSeconds = 0.05;
  double minimumHUDScale = 0.75;
  double maximumHUDScale = 2.0;
  double minimumHUDRadarGlow = 0;
  double maximumHUDRadarGlow = 1;
};
ZANDUREX_JSON_RECORD_WITH_DEFAULT(Choices, hudMaximumWidth, minimumVadSilenceSeconds, hudPauseMaximumSeconds,
                                  vadSilenceStepSeconds, minimumHUDScale, maximumHUDScale, minimumHUDRadarGlow,
                                  maximumHUDRadarGlow)

HUDLimits read() {
  Choices choices;
  try {
    choices = CoreBridge::decode<Choices>(
        CoreBridge::call([](const char*) { return kolvi_dictation_settings_choices(); }, "{}"));
  } catch (const std::exception&) {
    // The defaults above are the core's own values.
  }
  return {choices.hudMaximumWidth,       choices.minimumVadSilenceSeconds, choices.hudPauseMaximumSeconds,
          choices.vadSilenceStepSeconds, choices.minimumHUDScale,          choices.maximumHUDScale,
          choices.minimumHUDRadarGlow,   choices.maximumHUDRadarGlow};
}

}  // namespace

const HUDLimits& HUDLimits::shared() {
  static const HUDLimits limits = read();
  return limits;
}

}  // namespace zandurex
