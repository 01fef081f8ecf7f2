#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ZandurexCore/settings/RecordingStorage.h"
#include "settings/AppearanceStore.h"
#include "settings/InMemoryUserDefaults.h"
#include "settings/UserDefaultsStorage.h"

namespace zandurex {
namespace {

using test::RecordingStorage;
using Setting = AppearanceSetting;
using Documents = std::vector<std::pair<Setting, std::string>>;

class AppearanceStoreTest : public testing::Test {
 protected:
  std::shared_ptr<RecordingStorage> storage = std::make_shared<RecordingStorage>();

  void put(const Documents& documents) {
    for (const auto& [setting, document] : documents) storage->put(setting, document);
  }
  std::unique_ptr<AppearanceStore> open(bool isExistingInstallation = true) {
    auto store = std::make_unique<AppearanceStore>(storage, isExistingInstallation);
    storage->saves.clear();
    return store;
  }
};

// ---- Creation

struct CreationRow {
  std::string name;
  bool isExistingInstallation;
  Documents stored;
  bool freshInstall;
  std::int64_t playbackAttenuationPercent;
  bool writesDictationSettings;
};

class Creation : public AppearanceStoreTest, public testing::WithParamInterface<CreationRow> {};

TEST_P(Creation, SeedsWhatTheInstallationNeeds) {
  const auto& row = GetParam();
  put(row.stored);
  const AppearanceStore store(storage, row.isExistingInstallation);

  EXPECT_EQ(store.translationLanguagesFreshInstall(), row.freshInstall);
  EXPECT_EQ(store.dictationSettings().playbackAttenuationPercent(), row.playbackAttenuationPercent);
  Documents expected;
  if (row.writesDictationSettings) expected.emplace_back(Setting::dictationSettings, *storage->stored(Setting::dictationSettings));
  EXPECT_EQ(storage->saves, expected);
  if (row.writesDictationSettings) {
    EXPECT_EQ(DictationSettings::decoded(JSONValue::decode(storage->saves[0].second)), store.dictationSettings());
  }
  EXPECT_FALSE(store.translationLanguagesPrepared());
}

const std::string kUndecodableDictation = R"({"playbackAttenuationPercent":50.5})";

const CreationRow kCreationRows[] = {
    {"NewInstallation", false, {}, true, 100, true},
    {"ExistingInstallationWithoutDictationSettings", true, {}, false, 0, true},
    {"NotExistingButSomethingStored", false, {{Setting::translationLanguagesMigrationVersion, "1"}}, false, 100, true},
    {"NotExistingButOnlyAnUnreadableValueStored", false, {{Setting::hoverSettings, "[]"}}, false, 100, true},
    {"UndecodableDictationSettingsOfNewInstallation", false, {{Setting::dictationSettings, kUndecodableDictation}},
     false, 0, false},
    {"UndecodableDictationSettingsOfExistingInstallation", true,
     {{Setting::dictationSettings, kUndecodableDictation}}, false, 0, false},
    {"StoredDictationSettingsAreClamped", true,
     {{Setting::dictationSettings, R"({"playbackAttenuationPercent":250})"}}, false, 100, false},
};

INSTANTIATE_TEST_SUITE_P(AppearanceStore, Creation, testing::ValuesIn(kCreationRows),
                         [](const auto& info) { return info.param.name; });

TEST_F(AppearanceStoreTest, NewInstallationMissesAppearanceAndStyle) {
  const AppearanceStore fresh(storage, false);
  EXPECT_TRUE(fresh.appearanceWasMissing());
  EXPECT_TRUE(fresh.translationStyleWasMissing());

  put({{Setting::appearance, "{}"}, {Setting::translationStyleSettings, R"({"targets":["de"]})"}});
  const AppearanceStore existing(storage, true);
  EXPECT_FALSE(existing.appearanceWasMissing());
  EXPECT_FALSE(existing.translationStyleWasMissing());
  EXPECT_EQ(existing.translationStyleSettings().targets, std::vector{TranslationTarget::de});
}

// ---- Loading

struct LoadingRow {
  std::string name;
  Setting setting;
  std::string stored;
  std::function<void(const AppearanceStore&)> expect;
  bool keptAside = false;
};

class Loading : public AppearanceStoreTest, public testing::WithParamInterface<LoadingRow> {};

TEST_P(Loading, NormalisesWhatItReadsAndWritesNothingBack) {
  const auto& row = GetParam();
  put({{Setting::dictationSettings, "{}"}, {row.setting, row.stored}});
  const AppearanceStore store(storage, true);
  row.expect(store);
  EXPECT_TRUE(storage->saves.empty());
  const Documents kept{{row.setting, row.stored}};
  EXPECT_EQ(storage->keptUnreadable, row.keptAside ? kept : Documents{});
}

std::string repeated(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// "e" with a combining acute: one user-perceived character, two code points.
const std::string kAccentedE = "e\xCC\x81";

const LoadingRow kLoadingRows[] = {
    {"HistoryFilterOfEarlierName", Setting::historyKindFilter, R"("secretary")",
     [](const auto& store) { EXPECT_EQ(store.historyKindFilter().only, HistoryItemKind::dictation); }},
    {"HistoryFilterAll", Setting::historyKindFilter, R"("all")",
     [](const auto& store) { EXPECT_EQ(store.historyKindFilter(), HistoryKindFilter::all()); }},
    {"HistoryFilterUnknownName", Setting::historyKindFilter, R"("podcasts")",
     [](const auto& store) { EXPECT_EQ(store.historyKindFilter(), HistoryKindFilter::all()); }},
    {"HistoryFilterNotAString", Setting::historyKindFilter, "3",
     [](const auto& store) { EXPECT_EQ(store.historyKindFilter(), HistoryKindFilter::all()); }, true},
    {"HistoryFontSizeAboveLimit", Setting::historyFontSize, "50",
     [](const auto& store) { EXPECT_EQ(store.historyFontSize(), 36); }},
    {"HistoryFontSizeBelowLimit", Setting::historyFontSize, "3",
     [](const auto& store) { EXPECT_EQ(store.historyFontSize(), 9); }},
    {"FontSizesWithoutText", Setting::fontSizes, R"({"original":20,"dictionary":40,"wordTranslation":13})",
     [](const auto& store) {
       EXPECT_EQ(store.fontSizes(), (PinnedFontSizes{20, 14, 36, 13}));
     }},
    {"StylePromptsLongerThanTheLimit", Setting::stylePrompts,
     R"({"prompt":")" + repeated(kAccentedE, 700) + R"(","friendly":"f","professional":"p"})",
     [](const auto& store) {
       EXPECT_EQ(store.stylePrompts().prompt, repeated(kAccentedE, 600));
       EXPECT_EQ(store.stylePrompts().friendly, "f");
     }},
    {"EmptySettingsSection", Setting::settingsSection, R"("")",
     [](const auto& store) { EXPECT_EQ(store.settingsSectionIdentifier(), "general"); }},
    {"TranslatorModeLocalOnly", Setting::translatorMode, R"({"mode":"localOnly"})",
     [](const auto& store) { EXPECT_EQ(store.translatorMode(), TranslatorMode::localOnly); }},
    {"TranslatorModeUnknown", Setting::translatorMode, R"({"mode":"cloud"})",
     [](const auto& store) { EXPECT_EQ(store.translatorMode(), TranslatorMode::automatic); }},
    {"StyleEngineModeAppleOnly", Setting::styleEngineMode, R"({"mode":"appleOnly"})",
     [](const auto& store) { EXPECT_EQ(store.styleEngineMode(), StyleEngineMode::appleOnly); }},
    {"DictationEngineOnnx", Setting::dictationEngine, R"({"engine":"onnx"})",
     [](const auto& store) { EXPECT_EQ(store.dictationEngine(), DictationEngine::onnx); }},
    {"DictationEngineUnknown", Setting::dictationEngine, R"({"engine":"whisper"})",
     [](const auto& store) { EXPECT_EQ(store.dictationEngine(), DictationEngine::coreML); }},
    {"KeepMinutesAboveLimit", Setting::localModelKeepMinutes, "99",
     [](const auto& store) { EXPECT_EQ(store.localModelKeepMinutes(), 30); }},
    {"KeepMinutesNotAnInteger", Setting::localModelKeepMinutes, "7.5",
     [](const auto& store) { EXPECT_EQ(store.localModelKeepMinutes(), 15); }, true},
    {"EmptyMicrophoneIsTheDefaultInput", Setting::dictationMicrophoneUID, R"("")",
     [](const auto& store) { EXPECT_FALSE(store.dictationMicrophoneUID()); }},
    {"EmptyActiveModelIsNone", Setting::activeIntelligenceModel, R"("")",
     [](const auto& store) { EXPECT_FALSE(store.activeIntelligenceModelID()); }},
    {"ImprovesDictationNotChosen", Setting::improvesDictation, "null",
     [](const auto& store) { EXPECT_FALSE(store.improvesDictationChoice()); }},
    {"ImprovesDictationChosen", Setting::improvesDictation, "false",
     [](const auto& store) { EXPECT_EQ(store.improvesDictationChoice(), false); }},
    {"RemembersInstantTargetOff", Setting::remembersInstantTarget, "false",
     [](const auto& store) { EXPECT_FALSE(store.remembersInstantTarget()); }},
    {"StartStopComboWithoutKey", Setting::startStopCombo, R"({"modifiers":5})",
     [](const auto& store) { EXPECT_EQ(store.startStopCombo(), (KeyCombo{std::nullopt, {5}})); }},
    {"HoverSettingsClamped", Setting::hoverSettings, R"({"settleMilliseconds":5000,"modifiers":0})",
     [](const auto& store) {
       EXPECT_EQ(store.hoverSettings().settleMilliseconds, 2000);
       EXPECT_EQ(store.hoverSettings().modifiers.rawValue, 3);
       EXPECT_FALSE(store.hoverSettings().isEnabled);
     }},
    {"HoverSettingsUnreadable", Setting::hoverSettings, R"({"settleMilliseconds":250.0})",
     [](const auto& store) { EXPECT_EQ(store.hoverSettings(), HoverSettings::defaults()); }, true},
    {"AppearanceUnreadable", Setting::appearance, R"({"frame":{"x":1}})",
     [](const auto& store) {
       EXPECT_EQ(store.appearance(), SubtitleAppearance::defaults());
       EXPECT_TRUE(store.appearanceWasMissing());
     },
     true},
    {"StyleNotJSON", Setting::translationStyleSettings, "{targets",
     [](const auto& store) { EXPECT_TRUE(store.translationStyleWasMissing()); }, true},
};

INSTANTIATE_TEST_SUITE_P(AppearanceStore, Loading, testing::ValuesIn(kLoadingRows),
                         [](const auto& info) { return info.param.name; });

TEST_F(AppearanceStoreTest, UndecodableDictationSettingsAreKeptAsideUntilNextSet) {
  put({{Setting::dictationSettings, kUndecodableDictation}});
  auto store = open();
  EXPECT_EQ(storage->keptUnreadable, (Documents{{Setting::dictationSettings, kUndecodableDictation}}));
  EXPECT_EQ(storage->stored(Setting::dictationSettings), kUndecodableDictation);

  auto settings = store->dictationSettings();
  settings.setPlaybackAttenuationPercent(40);
  store->setDictationSettings(settings);
  EXPECT_EQ(DictationSettings::decoded(JSONValue::decode(*storage->stored(Setting::dictationSettings)))
                ->playbackAttenuationPercent(),
            40);
}

// ---- Setters

struct SetterRow {
  std::string name;
  std::function<void(AppearanceStore&)> change;
  Documents writes;  // exactly what reaches the storage
};

class Setter : public AppearanceStoreTest, public testing::WithParamInterface<SetterRow> {};

TEST_P(Setter, WritesOnlyARealChangeAfterClamping) {
  put({{Setting::dictationSettings, "{}"},
       {Setting::historyFontSize, "36"},
       {Setting::settingsFrame, R"({"x":1,"y":2,"width":300,"height":200})"},
       {Setting::appearance, R"({"frame":{"x":0,"y":0,"width":400,"height":96}})"},
       {Setting::settingsSection, R"("dictation")"},
       {Setting::subtitlesManuallySet, "true"},
       {Setting::activeIntelligenceModel, R"("qwen")"}});
  auto store = open();
  GetParam().change(*store);
  EXPECT_EQ(storage->saves, GetParam().writes);
}

SubtitleFrame frame(double x, double y, double width, double height) { return {x, y, width, height}; }

const SetterRow kSetterRows[] = {
    {"HistoryFontSizeClampedToStored", [](auto& store) { store.setHistoryFontSize(40); }, {}},
    {"HistoryFontSizeChanged", [](auto& store) { store.setHistoryFontSize(20); },
     {{Setting::historyFontSize, "20.0"}}},
    {"HistoryFilterToDictation",
     [](auto& store) { store.setHistoryKindFilter({HistoryItemKind::dictation}); },
     {{Setting::historyKindFilter, R"("dictation")"}}},
    {"HistoryFilterUnchanged", [](auto& store) { store.setHistoryKindFilter(HistoryKindFilter::all()); }, {}},
    {"FontSizesClampedToDefaults", [](auto& store) { store.setFontSizes({5, 14, 12, 13}); },
     {{Setting::fontSizes, R"({"dictionary":12.0,"original":9.0,"text":14.0,"wordTranslation":13.0})"}}},
    {"FontSizesUnchanged", [](auto& store) { store.setFontSizes(PinnedFontSizes::defaults()); }, {}},
    {"SettingsFrameNoneIsIgnored", [](auto& store) { store.setSettingsFrame(std::nullopt); }, {}},
    {"SettingsFrameUnchanged", [](auto& store) { store.setSettingsFrame(frame(1, 2, 300, 200)); }, {}},
    {"SettingsFrameMoved", [](auto& store) { store.setSettingsFrame(frame(5, 2, 300, 200)); },
     {{Setting::settingsFrame, R"({"height":200.0,"width":300.0,"x":5.0,"y":2.0})"}}},
    {"HudFrameNoneIsIgnored", [](auto& store) { store.setHudFrame(std::nullopt); }, {}},
    {"SettingsSectionEmptyIsIgnored", [](auto& store) { store.setSettingsSectionIdentifier(""); }, {}},
    {"SettingsSectionChanged", [](auto& store) { store.setSettingsSectionIdentifier("about"); },
     {{Setting::settingsSection, R"("about")"}}},
    {"SubtitlesManuallySetNoneIsIgnored", [](auto& store) { store.setSubtitlesManuallySet(std::nullopt); }, {}},
    {"SubtitlesManuallySetCleared", [](auto& store) { store.setSubtitlesManuallySet(false); },
     {{Setting::subtitlesManuallySet, "false"}}},
    {"AppearanceDifferingOnlyInClampedFrame",
     [](auto& store) {
       auto appearance = store.appearance();
       appearance.frame->height = 50;  // brought back to the minimum 96
       store.setAppearance(appearance);
     },
     {}},
    {"ActiveModelToNone", [](auto& store) { store.setActiveIntelligenceModelID(std::nullopt); },
     {{Setting::activeIntelligenceModel, R"("")"}}},
    {"ActiveModelEmptyIsNone", [](auto& store) { store.setActiveIntelligenceModelID(std::string()); },
     {{Setting::activeIntelligenceModel, R"("")"}}},
    {"MicrophoneEmptyIsTheDefaultInput", [](auto& store) { store.setDictationMicrophoneUID(std::string()); }, {}},
    {"MicrophoneChosen", [](auto& store) { store.setDictationMicrophoneUID("alsa_input.usb"); },
     {{Setting::dictationMicrophoneUID, R"("alsa_input.usb")"}}},
    {"ImprovesDictationUnchosen", [](auto& store) { store.setImprovesDictationChoice(std::nullopt); }, {}},
    {"ImprovesDictationChosen", [](auto& store) { store.setImprovesDictationChoice(true); },
     {{Setting::improvesDictation, "true"}}},
    {"StartStopComboUnchanged",
     [](auto& store) { store.setStartStopCombo({1, {HoverModifiers::option | HoverModifiers::shift}}); }, {}},
    {"StartStopComboWithoutKey", [](auto& store) { store.setStartStopCombo({std::nullopt, {4}}); },
     {{Setting::startStopCombo, R"({"modifiers":4})"}}},
    {"DictationEngineChanged", [](auto& store) { store.setDictationEngine(DictationEngine::onnx); },
     {{Setting::dictationEngine, R"({"engine":"onnx"})"}}},
    {"KeepMinutesUnchanged", [](auto& store) { store.setLocalModelKeepMinutes(15); }, {}},
    {"KeepMinutesClamped", [](auto& store) { store.setLocalModelKeepMinutes(1); },
     {{Setting::localModelKeepMinutes, "2"}}},
    {"PromptsEqualInTheirFirst600Characters",
     [](auto& store) {
       auto prompts = StyleFlavorPrompts::defaults();
       prompts.friendly = repeated("a", 600);
       store.setStylePrompts(prompts);
       prompts.friendly = repeated("a", 650);
       store.setStylePrompts(prompts);
     },
     {{Setting::stylePrompts, R"({"friendly":")" + repeated("a", 600) +
                                  R"(","professional":"Formal and businesslike, no filler words.","prompt":"Dry and direct — an instruction for an agent, not a message to a person."})"}}},
};

INSTANTIATE_TEST_SUITE_P(AppearanceStore, Setter, testing::ValuesIn(kSetterRows),
                         [](const auto& info) { return info.param.name; });

TEST_F(AppearanceStoreTest, HudFrameKeepsItsWidthInTheDictationSettings) {
  auto store = open();
  std::vector<double> notifiedWidths;
  store->onDictationSettingsChange = [&](const DictationSettings& settings) {
    notifiedWidths.push_back(settings.hudWidth());
  };
  store->setHudFrame(frame(10, 20, 5000, 80));

  EXPECT_EQ(store->hudFrame(), frame(10, 20, 900, 80));
  EXPECT_EQ(storage->stored(Setting::hudFrame), R"({"height":80.0,"width":5000.0,"x":10.0,"y":20.0})");
  EXPECT_EQ(notifiedWidths, std::vector<double>{900});

  store->setHudFrame(frame(10, 20, 5000, 80));
  EXPECT_EQ(notifiedWidths.size(), 1u);
  EXPECT_EQ(storage->saves.size(), 2u);
}

TEST_F(AppearanceStoreTest, ValueIsStoredAndWrittenBeforeItsCallbackRuns) {
  auto store = open();
  std::vector<std::string> seen;
  const auto written = [&](Setting setting) { return storage->stored(setting).value_or("nothing"); };
  store->onChange = [&](const SubtitleAppearance& appearance) {
    EXPECT_EQ(store->appearance(), appearance);
    seen.push_back(written(Setting::appearance));
  };
  store->onDictationEngineChange = [&](DictationEngine engine) {
    EXPECT_EQ(store->dictationEngine(), engine);
    seen.push_back(written(Setting::dictationEngine));
  };
  store->onLocalModelKeepMinutesChange = [&](std::int64_t minutes) {
    EXPECT_EQ(store->localModelKeepMinutes(), minutes);
    seen.push_back(written(Setting::localModelKeepMinutes));
  };
  auto appearance = store->appearance();
  appearance.termPresetID = "developers";
  store->setAppearance(appearance);
  store->setDictationEngine(DictationEngine::onnx);
  store->setLocalModelKeepMinutes(45);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(JSONValue::decode(seen[0]).member("termPresetID"), JSONValue("developers"));
  EXPECT_EQ(seen[1], R"({"engine":"onnx"})");
  EXPECT_EQ(seen[2], "30");
}

TEST_F(AppearanceStoreTest, ResetKeepsFramesSectionAndModes) {
  put({{Setting::dictationSettings, "{}"},
       {Setting::appearance, R"({"frame":{"x":0,"y":0,"width":400,"height":100},"termPresetID":"medicine"})"},
       {Setting::settingsFrame, R"({"x":1,"y":2,"width":300,"height":200})"},
       {Setting::settingsSection, R"("dictation")"},
       {Setting::translatorMode, R"({"mode":"localOnly"})"},
       {Setting::activeIntelligenceModel, R"("qwen")"},
       {Setting::historyFontSize, "20"},
       {Setting::historyKindFilter, R"("meeting")"},
       {Setting::remembersInstantTarget, "false"},
       {Setting::dictationMicrophoneUID, R"("usb")"}});
  auto store = open();
  store->resetSettingsToDefaults();

  EXPECT_EQ(store->appearance().frame, frame(0, 0, 400, 100));
  EXPECT_FALSE(store->appearance().termPresetID);
  EXPECT_EQ(store->settingsFrame(), frame(1, 2, 300, 200));
  EXPECT_EQ(store->settingsSectionIdentifier(), "dictation");
  EXPECT_EQ(store->translatorMode(), TranslatorMode::localOnly);
  EXPECT_EQ(store->activeIntelligenceModelID(), "qwen");
  EXPECT_EQ(store->historyFontSize(), 13);
  EXPECT_EQ(store->historyKindFilter(), HistoryKindFilter::all());
  EXPECT_TRUE(store->remembersInstantTarget());
  EXPECT_FALSE(store->dictationMicrophoneUID());
  EXPECT_EQ(store->dictationSettings().playbackAttenuationPercent(), 100);
  EXPECT_FALSE(store->appearanceWasMissing());

  // A second reset finds nothing left to change.
  storage->saves.clear();
  store->resetSettingsToDefaults();
  EXPECT_TRUE(storage->saves.empty());
}

TEST(AppearanceStoreOverUserDefaultsTest, ChangeThroughOneStoreIsWrittenButNotSeenByAnother) {
  const auto defaults = std::make_shared<InMemoryUserDefaults>();
  const auto storage = std::make_shared<UserDefaultsStorage>(defaults);
  AppearanceStore first(storage, true);
  const AppearanceStore second(storage, true);
  first.setHistoryFontSize(20);
  EXPECT_EQ(defaults->value("historyFontSize"), JSONValue(20.0));
  EXPECT_EQ(second.historyFontSize(), 13);
  EXPECT_EQ(AppearanceStore(storage, true).historyFontSize(), 20);
}

}  // namespace
}  // namespace zandurex
