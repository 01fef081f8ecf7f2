#include "demo_catalog/DemoCatalog.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kolvi::demo_catalog {

namespace {

using Keys = std::vector<std::string_view>;

constexpr std::array<std::string_view, 5> kSections = {"dictation", "translation", "keyboard", "recording", "feedback"};

struct PageRow {
  std::string_view id;
  std::string_view section;
  std::string_view settings;  // the settings tab its link opens; empty: no link
  Keys pageKeys;              // the way to the setting after the tab key
  Keys searchKeys;
};

const std::vector<PageRow>& pages() {
  static const std::vector<PageRow> rows = [] {
    const Keys press = {"demo.example.hold", "demo.example.press", "demo.example.source", "demo.example.translation"};
    const Keys hover = {"settings.hover.holdHotkey", "hover.panel.pin", "hover.aiImprove", "demo.example.source",
                        "demo.example.translation"};
    const Keys subtitles = {"settings.subtitles.onlyCurrentPhrase", "settings.subtitles.sizeLabel",
                            "settings.subtitles.colorLabel",        "demo.example.previousPhrase",
                            "demo.example.source",                  "demo.example.translation"};
    const Keys keyboard = {"demo.example.space", "autoKeyboard.fixTyposWithContext.note", "autoKeyboard.pair.enRu"};
    const Keys consent = {"reportConsent.toggle"};
    const Keys appearance = {"settings.dictation.appearance.title"};
    const Keys plain = {"settings.dictation.tab.plain"};
    const Keys recordingGeneral = {"settings.recording.tab.general"};
    const Keys hoverSection = {"settings.hover.section"};
    return std::vector<PageRow>{
        {"hold", "dictation", "dictation", plain, press},
        {"secretary", "dictation", "dictation", plain, press},
        {"liveDictation", "dictation", "dictation", appearance,
         {"settings.dictation.appearance.draft.line", "settings.dictation.appearance.draft.chips"}},
        {"hud", "dictation", "dictation", appearance,
         {"whatsNew.demo.classic", "whatsNew.demo.compact", "whatsNew.demo.minimal", "whatsNew.demo.drag"}},
        {"indicators", "dictation", "dictation", appearance,
         {"settings.dictation.appearance.levelStyle.bar", "settings.dictation.appearance.levelStyle.wave",
          "settings.dictation.appearance.levelStyle.bars", "settings.dictation.appearance.levelStyle.ribbon",
          "settings.dictation.appearance.levelStyle.dots"}},
        {"terms", "dictation", "dictation", {"settings.processing.terms"},
         {"settings.terms.columnHeard", "settings.terms.columnText", "settings.terms.preset.general",
          "settings.terms.preset.developers", "settings.terms.builtInHint"}},
        {"pasteLast", "dictation", "dictation", plain,
         {"onboarding.tour.pasteLast.first", "onboarding.tour.pasteLast.second"}},
        {"translatedDictation", "translation", "dictation", {"settings.dictation.tab.withTranslation"}, press},
        {"languages", "translation", "translation", {},
         {"settings.translation.language.en", "settings.translation.language.bg", "downloads.status.ready"}},
        {"hover", "translation", "translation", hoverSection, hover},
        {"hoverAI", "translation", "translation", hoverSection, hover},
        {"keyboardLayout", "keyboard", "autoKeyboard", {"autoKeyboard.tab.layout"}, keyboard},
        {"lastWord", "keyboard", "autoKeyboard",
         {"autoKeyboard.tab.layout", "autoKeyboard.section.more", "autoKeyboard.convertSelection"},
         {"whatsNew.keyboard.noSelection", "whatsNew.keyboard.notSet"}},
        {"keyboardTypos", "keyboard", "autoKeyboard", {"autoKeyboard.tab.spellFixer"}, keyboard},
        {"keyboardUndo", "keyboard", "autoKeyboard", {"autoKeyboard.tab.general"}, {"autoKeyboard.undoCombo"}},
        {"transformations", "keyboard", "autoKeyboard", {"autoKeyboard.tab.spellFixer", "autoKeyboard.transformations"},
         {"autoKeyboard.transformations.from", "autoKeyboard.transformations.to", "demo.example.space",
          "whatsNew.keyboard.trigger"}},
        {"abbreviations", "keyboard", "autoKeyboard", {"autoKeyboard.tab.spellFixer", "autoKeyboard.abbreviations"},
         {"autoKeyboard.abbreviations.language.en", "autoKeyboard.abbreviations.note"}},
        {"exclusions", "keyboard", "autoKeyboard", {"autoKeyboard.tab.general"},
         {"autoKeyboard.excludedApps", "demo.example.exclusion"}},
        {"meeting", "recording", "recording", recordingGeneral,
         {"menu.applications", "menu.microphones", "settings.meeting.recordMeeting"}},
        {"liveRecording", "recording", "recording", recordingGeneral, {"demo.example.source", "demo.example.result"}},
        {"subtitles", "recording", "recording", recordingGeneral, subtitles},
        {"subtitleAppearance", "recording", "recording", {"settings.recording.tab.appearance"}, subtitles},
        {"meetingAudio", "recording", "recording", {"settings.recording.tab.advanced"},
         {"settings.meeting.audio.save", "settings.meeting.audio.folder", "settings.meeting.audio.hint"}},
        {"history", "recording", "", {"menu.recentTranscriptions"},
         {"history.langOriginalShort", "history.langBothShort", "history.copy", "demo.example.source",
          "demo.example.translation"}},
        {"feedbackIdea", "feedback", "general", consent, {"featureRequest.placeholder"}},
        {"feedbackDictation", "feedback", "general", consent,
         {"bugReport.problem", "bugReport.recognized", "bugReport.recognizedExpected"}},
        {"feedbackKeyboard", "feedback", "general", consent, {"keyboardReport.placeholder", "bugReport.problem"}},
        {"bugHunt", "feedback", "general", consent, {"whatsNew.bugHunt.title", "whatsNew.bugHunt.body"}},
    };
  }();
  return rows;
}

// Two pages share another page's exercise view.
std::string_view visual(std::string_view id) {
  if (id == "languages") return "downloads";
  if (id == "bugHunt") return "feedbackDictation";
  return id;
}

// Only these settings values name a tab with a path key of its own.
const char* tab_key(std::string_view settings) {
  if (settings == "general") return "settings.tab.general";
  if (settings == "dictation") return "settings.tab.dictation";
  if (settings == "recording") return "settings.tab.recording";
  if (settings == "translation") return "settings.tab.translation";
  if (settings == "autoKeyboard") return "settings.tab.autoKeyboard";
  return nullptr;
}

Json key_array(const Keys& keys) {
  Json array = Json::array();
  for (const auto key : keys) array.push_back(key);
  return array;
}

Json page(const PageRow& row) {
  const std::string prefix = "demo.page." + std::string(row.id);
  Json path = Json::array();
  if (const char* tab = tab_key(row.settings)) path.push_back(tab);
  for (const auto key : row.pageKeys) path.push_back(key);
  return Json{{"id", row.id},
              {"section", row.section},
              {"titleKey", prefix + ".title"},
              {"bodyKey", prefix + ".body"},
              {"keywordsKey", prefix + ".keywords"},
              {"visual", visual(row.id)},
              {"settings", row.settings},
              {"requiresSmartKeyboard", row.section == "keyboard" || row.id == "feedbackKeyboard"},
              {"pathKeys", std::move(path)},
              {"searchKeys", key_array(row.searchKeys)}};
}

}  // namespace

Json catalog() {
  Json sections = Json::array();
  for (const auto id : kSections) sections.push_back(Json{{"id", id}, {"titleKey", "demo.section." + std::string(id)}});
  Json records = Json::array();
  for (const auto& row : pages()) records.push_back(page(row));
  return Json{{"sections", std::move(sections)}, {"pages", std::move(records)}};
}

}  // namespace kolvi::demo_catalog
