#include "hud/HUDAppearance.h"

namespace zandurex {

namespace {

void readFlag(const JSONValue& settings, std::string_view key, bool& flag) {
  if (const auto value = settings.member(key)) flag = value->boolean().value_or(flag);
}

void readNumber(const JSONValue& settings, std::string_view key, double& number) {
  if (const auto value = settings.member(key)) number = value->number().value_or(number);
}

}  // namespace

HUDAppearance HUDAppearance::fromSettings(const JSONValue& settings) {
  HUDAppearance appearance;
  readFlag(settings, "showsHUDLevel", appearance.showsLevel);
  readFlag(settings, "showsHUDModeButton", appearance.showsModeButton);
  readFlag(settings, "showsHUDModeName", appearance.showsModeName);
  readFlag(settings, "showsHUDTermPreset", appearance.showsTermPreset);
  readFlag(settings, "showsSecretaryPauseControl", appearance.showsSecretaryPauseControl);
  readFlag(settings, "showsHUDRecordingDot", appearance.showsRecordingDot);
  readFlag(settings, "showsHUDCloseButton", appearance.showsCloseButton);
  readFlag(settings, "hudPitchColor", appearance.pitchColor);
  readNumber(settings, "hudScale", appearance.scale);
  readNumber(settings, "hudRadarGlow", appearance.radarGlow);
  if (const auto style = settings.member("hudLevelStyle")) {
    if (const auto text = style->string())
      appearance.levelStyle = levelStyleNamed(*text).value_or(appearance.levelStyle);
  }
  if (const auto colour = settings.member("hudRadarColor")) {
    appearance.radarColor = colour->string().value_or(appearance.radarColor);
  }
  return appearance;
}

}  // namespace zandurex
