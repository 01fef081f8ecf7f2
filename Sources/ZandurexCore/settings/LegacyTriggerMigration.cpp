#include "settings/LegacyTriggerMigration.h"

#include "bridge/JSONValue.h"
#include "settings/values/DictationSettings.h"

namespace zandurex {

std::optional<std::string> LegacyTriggerMigration::migrated(std::string_view stored, Flags flags) {
  nlohmann::json document;
  try {
    document = JSONValue::decode(stored).json();
  } catch (const JSONValue::DecodeError&) {
    return std::nullopt;
  }
  if (!document.is_object()) return std::nullopt;
  if (const auto triggers = document.find("triggers"); triggers != document.end() && !triggers->is_null()) {
    return std::nullopt;  // already in the current form
  }
  if (flags.spaceVoice) document["spaceHoldLegacy"] = true;
  if (flags.spaceSecretary) document["spaceTapHoldLegacy"] = true;

  const auto settings = DictationSettings::decoded(JSONValue(document));
  const auto current = settings ? settings->encoded() : std::nullopt;
  if (!current || current->kind() != JSONValue::Kind::object) return std::nullopt;

  for (const auto* legacy : {"spaceTapHoldLegacy", "spaceHoldLegacy", "triggerConflicts"}) document.erase(legacy);
  // Members only the stored document has (newer or unknown ones) stay.
  for (const auto& [key, value] : current->json().items()) document[key] = value;
  try {
    return JSONValue(std::move(document)).serialized();
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

}  // namespace zandurex
