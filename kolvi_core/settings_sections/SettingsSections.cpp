#include "settings_sections/SettingsSections.h"

#include <array>
#include <string_view>

#include "json/Fields.h"

namespace kolvi::settings_sections {

namespace {

struct Section {
  std::string_view name;
  std::string_view stored;
  std::string_view labelKey;
  int group;
  std::array<std::string_view, 3> former;  // identifiers of earlier versions; unused slots empty
};

// In sidebar order. Identifiers changed as sections merged: a stored
// "translation" now means the dictation section.
constexpr std::array<Section, 8> kSections = {{
    {"general", "general", "settings.tab.general", 0, {}},
    {"dictation", "dictation", "settings.tab.dictation", 1, {"translation", "post-processing", "secretary"}},
    {"autoKeyboard", "autoKeyboard", "settings.tab.autoKeyboard", 1, {}},
    {"translation", "translation-v2", "settings.tab.translation", 1, {"hover"}},
    {"recording", "recording", "settings.tab.recording", 1, {"subtitles"}},
    {"dictionaries",
     "dictionaries",
     "settings.tab.downloads",
     2,
     {"apple-speech", "recognition-models", "mac-dictionaries"}},
    {"account", "account", "settings.tab.account", 2, {}},
    {"about", "about", "settings.tab.about", 2, {}},
}};

constexpr std::string_view kFallback = "general";

}  // namespace

Json sections(const Json&) {
  Json list = Json::array();
  for (const auto& section : kSections) {
    Json former = Json::array();
    for (const auto id : section.former) {
      if (!id.empty()) former.push_back(id);
    }
    list.push_back(Json{{"former", std::move(former)},
                        {"group", section.group},
                        {"labelKey", section.labelKey},
                        {"section", section.name},
                        {"stored", section.stored}});
  }
  return Json{{"fallback", kFallback}, {"sections", std::move(list)}};
}

Json section_for_stored(const Json& request) {
  const std::string stored = json::require_string(json::require_object(request), "stored");
  // Current identifiers first: a former identifier may equal another
  // section's current name, never its stored identifier.
  for (const auto& section : kSections) {
    if (stored == section.stored) return Json{{"known", true}, {"section", section.name}};
  }
  for (const auto& section : kSections) {
    for (const auto id : section.former) {
      if (!id.empty() && stored == id) return Json{{"known", true}, {"section", section.name}};
    }
  }
  return Json{{"known", false}, {"section", kFallback}};
}

}  // namespace kolvi::settings_sections
