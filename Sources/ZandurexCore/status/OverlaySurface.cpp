#include "status/OverlaySurface.h"

namespace zandurex {

namespace {

constexpr std::array<std::string_view, 11> surfaceNames{
    "dictationHUD", "subtitles", "hoverPanel", "pinnedTranslation", "meetingOverlay", "transcriptionCompact",
    "endCountdown", "meetingSummaryConfirmation", "wordLookup", "promptPopup", "templatePicker",
};
constexpr std::array<std::string_view, 3> presentationNames{"floating", "ownWindow", "trayOnly"};

}  // namespace

const std::array<OverlaySurface, 11>& allOverlaySurfaces() {
  static const auto all = [] {
    std::array<OverlaySurface, 11> surfaces{};
    for (std::size_t i = 0; i < surfaces.size(); ++i) surfaces[i] = static_cast<OverlaySurface>(i);
    return surfaces;
  }();
  return all;
}

std::string_view rawValue(OverlaySurface surface) { return surfaceNames.at(static_cast<std::size_t>(surface)); }

std::optional<OverlaySurface> overlaySurface(std::string_view raw) {
  for (std::size_t i = 0; i < surfaceNames.size(); ++i) {
    if (surfaceNames[i] == raw) return static_cast<OverlaySurface>(i);
  }
  return std::nullopt;
}

std::string_view rawValue(OverlayPresentation presentation) {
  return presentationNames.at(static_cast<std::size_t>(presentation));
}

std::optional<OverlayPresentation> overlayPresentation(std::string_view raw) {
  for (std::size_t i = 0; i < presentationNames.size(); ++i) {
    if (presentationNames[i] == raw) return static_cast<OverlayPresentation>(i);
  }
  return std::nullopt;
}

}  // namespace zandurex
