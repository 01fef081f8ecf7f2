#include "status/SystemCapabilities.h"

#include <string>

#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {

ZANDUREX_JSON_RECORD(SystemCapabilities, canFloatAboveOtherApps, canShowOrdinaryWindow, forceFallback)

const SystemCapabilities SystemCapabilities::full{true, true, false};

std::map<OverlaySurface, OverlayPresentation> SystemCapabilities::presentationsFromAnswer(std::string_view answer) {
  const auto members = CoreBridge::decode<std::map<std::string, std::string>>(answer);
  std::map<OverlaySurface, OverlayPresentation> table;
  for (const auto& [key, value] : members) {
    const auto surface = overlaySurface(key);
    const auto presentation = overlayPresentation(value);
    if (surface && presentation) table[*surface] = *presentation;
  }
  return table;
}

std::map<OverlaySurface, OverlayPresentation> SystemCapabilities::presentations() const {
  return presentationsFromAnswer(CoreBridge::call(kolvi_overlay_presentations, nlohmann::json(*this).dump()));
}

OverlayPresentation SystemCapabilities::presentation(OverlaySurface surface) const {
  const auto table = presentations();
  const auto found = table.find(surface);
  return found == table.end() ? OverlayPresentation::trayOnly : found->second;
}

}  // namespace zandurex
