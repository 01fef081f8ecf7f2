#pragma once

#include <optional>
#include <string_view>

namespace zandurex {

// How the panel shows the live draft.
enum class HUDDraftPresentation { hidden, line, chips };

std::string_view name(HUDDraftPresentation presentation);
std::optional<HUDDraftPresentation> draftPresentationNamed(std::string_view name);

}  // namespace zandurex
