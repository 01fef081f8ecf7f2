#include "overlay/OverlayPresentation.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "json/Fields.h"

namespace kolvi::overlay {

namespace {

constexpr std::array<std::string_view, 11> kSurfaces = {"dictationHUD",   "subtitles",
                                                        "hoverPanel",     "pinnedTranslation",
                                                        "meetingOverlay", "transcriptionCompact",
                                                        "endCountdown",   "meetingSummaryConfirmation",
                                                        "wordLookup",     "promptPopup",
                                                        "templatePicker"};
// Surfaces that have no ordinary-window form.
constexpr std::array<std::string_view, 2> kFloatingOnly = {"subtitles", "hoverPanel"};
constexpr std::array<std::string_view, 3> kOrdinaryDialogs = {"wordLookup", "promptPopup", "templatePicker"};
constexpr std::array<std::string_view, 3> kPresentations = {"floating", "ownWindow", "trayOnly"};

template <std::size_t N>
Json array_of(const std::array<std::string_view, N>& names) {
  Json list = Json::array();
  for (const auto name : names) list.push_back(name);
  return list;
}

bool floating_only(std::string_view surface) {
  return std::find(kFloatingOnly.begin(), kFloatingOnly.end(), surface) != kFloatingOnly.end();
}

}  // namespace

Json surfaces() {
  return Json{{"floatingOnly", array_of(kFloatingOnly)},
              {"ordinaryDialogs", array_of(kOrdinaryDialogs)},
              {"presentations", array_of(kPresentations)},
              {"surfaces", array_of(kSurfaces)}};
}

Json presentations(const Json& request) {
  const Json& object = json::require_object(request);
  const bool canFloat = json::optional_flag(object, "canFloatAboveOtherApps");
  const bool canShowWindow = json::optional_flag(object, "canShowOrdinaryWindow");
  const bool forceFallback = json::optional_flag(object, "forceFallback");

  Json answer = Json::object();
  for (const auto surface : kSurfaces) {
    std::string_view presentation = "trayOnly";
    if (canFloat && !forceFallback) {
      presentation = "floating";
    } else if (canShowWindow && !floating_only(surface)) {
      presentation = "ownWindow";
    }
    answer[std::string(surface)] = presentation;
  }
  return answer;
}

}  // namespace kolvi::overlay
