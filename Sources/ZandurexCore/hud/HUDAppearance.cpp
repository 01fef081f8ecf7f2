#include "hud/HUDAppearance.h"

namespace zandurex {

namespace {

void readFlag(const JSONValue& settings, std::string_view key, bool& flag) {
  if (const auto value = settings.member(key)) flag = value->boolean().value_or(flag);
}

void readNumber(const JSONValue& settings, std::string_view key, double& number) {
  if (const auto value = settings.member(key)) number = value->number().value_or(number);
}

void readText(const JSONValue& settings, std::string_view key, std::string& text) {
  if (const auto value = settings.member(key)) text = value->string().value_or(text);
}

}  // namespace

HUDAppearance HUDAppearance::fromSettings(const JSONValue& settings) {
  HUDAppearance appearance;
  readFlag(settings, "showsHUDLevel", appearance.showsLevel);
  readFlag(settings, "showsHUDModeButton", appearance.showsModeButton);
  appearance.showsModeName = appearance.showsModeButton;
  readFlag(settings, "showsHUDModeName", appearance.showsModeName);
  readFlag(settings, "showsHUDTermPreset", appearance.showsTermPreset);
  readFlag(settings, "showsSecretaryPauseControl", appearance.showsSecretaryPauseControl);
  readFlag(settings, "showsHUDRecordingDot", appearance.showsRecordingDot);
  readFlag(settings, "showsHUDCloseButton", appearance.showsCloseButton);
  readFlag(settings, "hudPitchColor", appearance.pitchColor);
  readNumber(settings, "hudScale", appearance.scale);
  readNumber(settings, "hudRadarGlow", appearance.radarGlow);
  readNumber(settings, "hudChipBackgroundOpacity", appearance.chipBackgroundOpacity);
  readText(settings, "hudRadarColor", appearance.radarColor);
  readText(settings, "hudChipBackgroundColor", appearance.chipBackgroundColor);
  if (const auto draft = settings.member("hudDraftPresentation")) {
    if (const auto text = draft->string())
      appearance.draftPresentation = draftPresentationNamed(*text).value_or(appearance.draftPresentation);
  }
  if (const auto style = settings.member("hudLevelStyle")) {
    if (const auto text = style->string())
      appearance.levelStyle = levelStyleNamed(*text).value_or(appearance.levelStyle);
  }
  return appearance;
}

bool differsBeyondColours(const HUDAppearance& before, const HUDAppearance& after) {
  HUDAppearance recoloured = before;
  recoloured.radarColor = after.radarColor;
  recoloured.radarGlow = after.radarGlow;
  return recoloured != after;
}

}  // namespace zandurex
