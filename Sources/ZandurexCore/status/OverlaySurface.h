#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zandurex {

// The floating surfaces of the application; the raw value is the case name.
enum class OverlaySurface {
  dictationHUD, subtitles, hoverPanel, pinnedTranslation, meetingOverlay, transcriptionCompact,
  endCountdown, meetingSummaryConfirmation, wordLookup, promptPopup, templatePicker,
};

// How a surface is shown on this desktop.
enum class OverlayPresentation { floating, ownWindow, trayOnly };

const std::array<OverlaySurface, 11>& allOverlaySurfaces();
std::string_view rawValue(OverlaySurface surface);
std::optional<OverlaySurface> overlaySurface(std::string_view raw);

std::string_view rawValue(OverlayPresentation presentation);
std::optional<OverlayPresentation> overlayPresentation(std::string_view raw);

}  // namespace zandurex
