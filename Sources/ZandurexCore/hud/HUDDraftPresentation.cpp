#include "hud/HUDDraftPresentation.h"

namespace zandurex {

std::string_view name(HUDDraftPresentation presentation) {
  switch (presentation) {
    case HUDDraftPresentation::hidden:
      return "hidden";
    case HUDDraftPresentation::line:
      return "line";
    case HUDDraftPresentation::chips:
      return "chips";
  }
  return "hidden";
}

std::optional<HUDDraftPresentation> draftPresentationNamed(std::string_view text) {
  for (const auto presentation : {HUDDraftPresentation::hidden, HUDDraftPresentation::line, HUDDraftPresentation::chips}) {
    if (name(presentation) == text) return presentation;
  }
  return std::nullopt;
}

}  // namespace zandurex
