#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zandurex {

// A term preset the panel's preset menu offers.
struct HUDPresetChoice {
  std::string id;
  std::string name;
  friend bool operator==(const HUDPresetChoice&, const HUDPresetChoice&) = default;
};

// Titles of the term-preset button.
namespace HUDPresetLabel {

// The built-in general preset and the key of its display name, from the
// core's term-preset constants.
const std::string& generalPresetID();
std::string generalPresetNameKey();

// The name of the chosen preset among the choices (the general one when
// none is chosen), else of the general preset, else none.
std::optional<std::string> selectedName(const std::vector<HUDPresetChoice>& choices,
                                        const std::optional<std::string>& presetID);
// "hud.termPreset.none" when the general terms are off and nothing is
// chosen; else the selected name; else the general preset's display name.
std::string fullName(const std::optional<std::string>& selected, bool includesGeneral,
                     const std::optional<std::string>& presetID);
// The full name cut to its first 8 characters and "…" from 9 characters on.
std::string make(const std::optional<std::string>& selected, bool includesGeneral,
                 const std::optional<std::string>& presetID);

}  // namespace HUDPresetLabel

}  // namespace zandurex
