#include <span>

#include "dictation_settings/HudAppearance.h"
#include "dictation_settings/SettingsCodec.h"
#include "dictation_settings/SettingsRecord.h"
#include "dictation_settings/Triggers.h"
#include "keys/KeyCodes.h"

namespace kolvi::dictation_settings {

namespace {

template <class Container>
Json list_of(const Container& values) {
  Json list = Json::array();
  for (const auto& value : values) list.push_back(value);
  return list;
}

Json range(std::int64_t minimum, std::int64_t maximum) { return Json{{"min", minimum}, {"max", maximum}}; }

Json trigger_timing_choices() {
  return Json{{"row", range(0, kMaximumRowMs)},
              {"tapGap", range(150, 600)},
              {"sendWindow", range(1000, 10000)},
              {"sendDoubleGap", range(200, 800)},
              {"defaultTapGapMs", kDefaultTapGapMs},
              {"defaultSendWindowMs", kDefaultSendWindowMs},
              {"defaultSendDoubleGapMs", kDefaultSendDoubleGapMs},
              {"modifierHoldMs", 300},
              {"step", kRowMsStep}};
}

}  // namespace

Json choices() {
  Json answer = Json::object();
  answer["sounds"] = list_of(kSoundNames);
  answer["triggerTiming"] = trigger_timing_choices();
  answer["triggerBareKeyCodes"] = list_of(keys::kBareTriggerKeyCodes);
  answer["triggerFunctionKeyCodes"] = list_of(keys::kFunctionKeyCodes);
  answer["minimumPasteDelayMilliseconds"] = 0;
  answer["maximumPasteDelayMilliseconds"] = kMaximumPasteDelayMilliseconds;
  answer["minimumVadSilenceSeconds"] = kMinimumSecretarySilenceSeconds;
  answer["maximumVadSilenceSeconds"] = kMaximumSecretarySilenceSeconds;
  answer["vadSilenceStepSeconds"] = 0.05;
  answer["hudPauseMaximumSeconds"] = 2.0;
  answer["hudMaximumWidth"] = kMaximumHudWidth;
  answer["minimumHUDScale"] = kMinimumHudScale;
  answer["maximumHUDScale"] = kMaximumHudScale;
  answer["hudScaleStep"] = 0.05;
  answer["minimumHUDRadarGlow"] = 0.0;
  answer["maximumHUDRadarGlow"] = 1.0;
  answer["hudRadarGlowStep"] = 0.05;
  answer["hudDraftPresentations"] = list_of(kDraftPresentations);
  answer["hudLevelStyles"] = list_of(std::span(kLevelStyles).first(kPortableLevelStyleCount));
  answer["hudLevelStylesMac"] = list_of(kLevelStyles);
  return answer;
}

Json first_run_defaults() { return Json{{"termPresetID", "developers"}}; }

}  // namespace kolvi::dictation_settings
