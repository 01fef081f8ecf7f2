#include "hud/HUDPresetLabel.h"

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"
#include "localization/Localization.h"

namespace zandurex {

namespace {

struct PresetConstants {
  std::string generalPresetID = "general";
  std::string interfaceNamePrefix = "settings.terms.preset.";
};
ZANDUREX_JSON_RECORD_WITH_DEFAULT(PresetConstants, generalPresetID, interfaceNamePrefix)

const PresetConstants& constants() {
  static const PresetConstants read = [] {
    try {
      return CoreBridge::decode<PresetConstants>(
          CoreBridge::call([](const char*) { return kolvi_term_preset_constants(); }, "{}"));
    } catch (const std::exception&) {
      // The defaults are the core's own values.
      return PresetConstants{};
    }
  }();
  return read;
}

// Where the code point after the first count of UTF-8 text starts, or none
// when the text holds no more than count of them.
std::optional<std::size_t> prefixBytes(const std::string& text, std::size_t count) {
  std::size_t points = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
    if (points == count) return at;
    ++points;
  }
  return std::nullopt;
}

}  // namespace

namespace HUDPresetLabel {

const std::string& generalPresetID() { return constants().generalPresetID; }

std::string generalPresetNameKey() { return constants().interfaceNamePrefix + constants().generalPresetID; }

std::optional<std::string> selectedName(const std::vector<HUDPresetChoice>& choices,
                                        const std::optional<std::string>& presetID) {
  const std::string wanted = presetID.value_or(generalPresetID());
  for (const auto& choice : choices) {
    if (choice.id == wanted) return choice.name;
  }
  for (const auto& choice : choices) {
    if (choice.id == generalPresetID()) return choice.name;
  }
  return std::nullopt;
}

std::string fullName(const std::optional<std::string>& selected, bool includesGeneral,
                     const std::optional<std::string>& presetID) {
  if (!includesGeneral && !presetID) return L("hud.termPreset.none");
  if (selected && !selected->empty()) return *selected;
  return L(generalPresetNameKey());
}

std::string make(const std::optional<std::string>& selected, bool includesGeneral,
                 const std::optional<std::string>& presetID) {
  const std::string full = fullName(selected, includesGeneral, presetID);
  // Nine characters or more: eight and an ellipsis.
  const auto cut = prefixBytes(full, 8);
  return cut ? full.substr(0, *cut) + "…" : full;
}

}  // namespace HUDPresetLabel

}  // namespace zandurex
