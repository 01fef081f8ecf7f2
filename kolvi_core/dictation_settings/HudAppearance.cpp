#include "dictation_settings/HudAppearance.h"

#include <algorithm>
#include <cmath>

#include "json/Fields.h"

namespace kolvi::dictation_settings {

namespace {

bool flag_or(const Json& settings, std::string_view key, bool fallback) {
  const Json* value = json::member(settings, key);
  return value != nullptr && value->is_boolean() ? value->get<bool>() : fallback;
}

double clamped_or(const Json& settings, std::string_view key, double low, double high, double fallback) {
  const Json* value = json::member(settings, key);
  if (value == nullptr || !value->is_number()) return fallback;
  const double number = value->get<double>();
  return std::isfinite(number) ? std::clamp(number, low, high) : fallback;
}

bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// "#RRGGBB" with its letters in upper case, else the default.
std::string colour_or(const Json& settings, std::string_view key, std::string_view fallback) {
  const Json* value = json::member(settings, key);
  if (value == nullptr || !value->is_string()) return std::string(fallback);
  std::string colour = value->get<std::string>();
  const bool wellFormed = colour.size() == 7 && colour[0] == '#' &&
                          std::all_of(colour.begin() + 1, colour.end(), is_hex_digit);
  if (!wellFormed) return std::string(fallback);
  std::transform(colour.begin(), colour.end(), colour.begin(),
                 [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c; });
  return colour;
}

}  // namespace

std::string hud_level_style(const Json* value) {
  if (value == nullptr || !value->is_string()) return "bar";
  const auto& text = value->get_ref<const std::string&>();
  if (std::find(kLevelStyles.begin(), kLevelStyles.end(), text) != kLevelStyles.end()) return text;
  return text == "ring" || text == "layers" ? "wave" : "bar";
}

std::string hud_draft_presentation(const Json* value) {
  if (value != nullptr && value->is_string()) {
    const auto& text = value->get_ref<const std::string&>();
    if (std::find(kDraftPresentations.begin(), kDraftPresentations.end(), text) != kDraftPresentations.end()) return text;
  }
  return "hidden";
}

Json hud_appearance(const Json& settings) {
  Json fields = Json::object();
  fields["hudDraftPresentation"] = hud_draft_presentation(json::member(settings, "hudDraftPresentation"));
  fields["showsHUDLevel"] = flag_or(settings, "showsHUDLevel", true);
  fields["hudLevelStyle"] = hud_level_style(json::member(settings, "hudLevelStyle"));
  const bool modeButton = flag_or(settings, "showsHUDModeButton", true);
  fields["showsHUDModeButton"] = modeButton;
  fields["showsHUDModeName"] = flag_or(settings, "showsHUDModeName", modeButton);
  fields["showsHUDTermPreset"] = flag_or(settings, "showsHUDTermPreset", true);
  fields["showsSecretaryPauseControl"] = flag_or(settings, "showsSecretaryPauseControl", true);
  fields["showsHUDRecordingDot"] = flag_or(settings, "showsHUDRecordingDot", true);
  fields["showsHUDCloseButton"] = flag_or(settings, "showsHUDCloseButton", true);
  fields["hudPitchColor"] = flag_or(settings, "hudPitchColor", false);
  fields["hudScale"] = clamped_or(settings, "hudScale", kMinimumHudScale, kMaximumHudScale, 1.0);
  fields["hudRadarColor"] = colour_or(settings, "hudRadarColor", "#FFFFFF");
  fields["hudRadarGlow"] = clamped_or(settings, "hudRadarGlow", 0.0, 1.0, 0.4);
  fields["hudChipBackgroundColor"] = colour_or(settings, "hudChipBackgroundColor", "#000000");
  fields["hudChipBackgroundOpacity"] = clamped_or(settings, "hudChipBackgroundOpacity", 0.0, 1.0, 0.75);
  return fields;
}

}  // namespace kolvi::dictation_settings
