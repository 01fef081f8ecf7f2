#include "dictation_settings/SettingsRecord.h"

#include <algorithm>
#include <cmath>

#include "dictation_settings/TriggerChecks.h"
#include "dictation_settings/TriggerStorage.h"
#include "json/Fields.h"

namespace kolvi::dictation_settings {

Json assemble(const Fields& fields, const Json& source) {
  const auto triggers = trigger_storage::read(source);
  if (!triggers) throw RequestRefused{};

  Json answer = fields.hudAppearance;
  answer["pasteDelayMilliseconds"] = fields.pasteDelayMilliseconds;
  answer["vadSilenceThresholdSeconds"] = kVadSilenceThresholdSeconds;
  answer["soundForPlainDictation"] = fields.soundForPlainDictation;
  answer["stopSoundForPlainDictation"] = fields.stopSoundForPlainDictation;
  answer["playbackAttenuationPercent"] = fields.playbackAttenuationPercent;
  answer["comboForCopyLastDictation"] = fields.comboForCopyLastDictation.to_json();
  answer["comboForPromptDictation"] = fields.comboForPromptDictation.to_json();
  answer["comboForReportLastDictation"] = fields.comboForReportLastDictation.to_json();
  answer["voiceCommands"] = fields.voiceCommands;
  answer["vadSilenceForSecretarySeconds"] = fields.vadSilenceForSecretarySeconds;
  answer["liveText"] = fields.liveText;
  answer["hudWidth"] = fields.hudWidth;
  answer["repairsRecognisedText"] = fields.repairsRecognisedText ? Json(*fields.repairsRecognisedText) : Json(nullptr);
  answer["boostsTermsWhileRecognising"] = fields.boostsTermsWhileRecognising;
  answer["triggers"] = triggers->to_json();
  answer["triggerConflicts"] = trigger_conflicts(*triggers);
  return answer;
}

double hud_width(const Json& settings) {
  const Json* value = json::member(settings, "hudWidth");
  if (value == nullptr || !value->is_number()) return 0;
  const double width = value->get<double>();
  return std::isfinite(width) ? std::clamp(width, 0.0, kMaximumHudWidth) : 0;
}

}  // namespace kolvi::dictation_settings
