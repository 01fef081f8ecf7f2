#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ZandurexCore/settings/RecordingStorage.h"
#include "ZandurexCore/settings/StoreEvents.h"
#include "settings/AppearanceStore.h"

namespace zandurex {
namespace {

using test::RecordingStorage;
using test::StoreEvents;
using Setting = AppearanceSetting;
using Log = std::vector<std::string>;

// A store whose languages are English, Russian and German, subtitles in
// Russian, hover from English to Russian, no term preset; prepared or not.
std::unique_ptr<AppearanceStore> openStore(const std::shared_ptr<RecordingStorage>& storage, bool prepared) {
  storage->put(Setting::dictationSettings, "{}");
  storage->put(Setting::translationLanguagesMigrationVersion, "1");
  storage->put(Setting::translationStyleSettings, R"({"preset":"none","targets":["en","ru","de"],"target":"en"})");
  storage->put(Setting::appearance, R"({"translationTarget":"ru"})");
  storage->put(Setting::hoverSettings, R"({"isEnabled":true,"direction":{"from":"en","to":"ru"}})");
  auto store = std::make_unique<AppearanceStore>(storage, true);
  if (prepared) store->prepareTranslationLanguages("en", false);
  storage->saves.clear();
  return store;
}

SubtitleAppearance withGeneralTerms(SubtitleAppearance appearance, bool includes) {
  appearance.includesGeneralTerms = includes;
  return appearance;
}

struct NotificationRow {
  std::string name;
  bool prepared;
  std::function<void(AppearanceStore&)> change;
  Log expected;
};

class Notifications : public testing::TestWithParam<NotificationRow> {};

TEST_P(Notifications, ComeInTheFixedOrderAndOnlyForRealChanges) {
  const auto storage = std::make_shared<RecordingStorage>();
  const auto store = openStore(storage, GetParam().prepared);
  StoreEvents events(*store);
  GetParam().change(*store);
  EXPECT_EQ(events.log, GetParam().expected);
  EXPECT_EQ(storage->saves.empty(), GetParam().expected.empty());
}

const NotificationRow kNotificationRows[] = {
    {"RemovingALanguageInUse", true, [](auto& store) { store.removeTranslationLanguage(TranslationTarget::ru); },
     {"appearance en", "hover en>en", "style en,de", "languages en en,de"}},
    {"OnlyGeneralTermsChangedBeforePreparation", false,
     [](auto& store) { store.setAppearance(withGeneralTerms(store.appearance(), false)); },
     {"appearance ru", "termPreset none"}},
    {"OnlyGeneralTermsChangedAfterPreparation", true,
     [](auto& store) { store.setAppearance(withGeneralTerms(store.appearance(), false)); },
     {"appearance ru", "termPreset none"}},
    {"NewStyleBeforePreparation", false,
     [](auto& store) {
       store.setTranslationStyleSettings({StylePreset::prompt, {TranslationTarget::en, TranslationTarget::ru}, {}});
     },
     {"style en,ru"}},
    {"NewStyleAfterPreparation", true,
     [](auto& store) {
       store.setTranslationStyleSettings({StylePreset::prompt, {TranslationTarget::en, TranslationTarget::ru}, {}});
     },
     {"style en,ru", "languages ru en,ru"}},
    {"NewHoverDirectionAfterPreparation", true,
     [](auto& store) {
       auto hover = store.hoverSettings();
       hover.direction = {TranslationTarget::de, TranslationTarget::en};
       store.setHoverSettings(hover);
     },
     {"hover de>en", "languages ru en,ru,de"}},
    {"SameAppearanceBeforePreparation", false, [](auto& store) { store.setAppearance(store.appearance()); }, {}},
    {"SameAppearanceAfterPreparation", true, [](auto& store) { store.setAppearance(store.appearance()); }, {}},
    {"SameStyleAfterPreparation", true,
     [](auto& store) { store.setTranslationStyleSettings(store.translationStyleSettings()); }, {}},
    {"SameHoverBeforePreparation", false, [](auto& store) { store.setHoverSettings(store.hoverSettings()); }, {}},
};

INSTANTIATE_TEST_SUITE_P(AppearanceStore, Notifications, testing::ValuesIn(kNotificationRows),
                         [](const auto& info) { return info.param.name; });

class AppearanceStoreObserversTest : public testing::Test {
 protected:
  std::shared_ptr<RecordingStorage> storage = std::make_shared<RecordingStorage>();
  std::unique_ptr<AppearanceStore> store = openStore(storage, true);
};

TEST_F(AppearanceStoreObserversTest, ObserversSeeTheNewValueAlreadyStoredAndWritten) {
  std::vector<bool> consistent;
  const auto token = store->observeTranslationLanguages([&](const TranslationLanguagesSelection& selection) {
    consistent.push_back(store->translationLanguagesSelection() == selection &&
                         storage->stored(Setting::translationStyleSettings) ==
                             selection.style.encoded().serialized());
  });
  store->addTranslationLanguage(TranslationTarget::ja);
  EXPECT_EQ(consistent, std::vector{true});
}

TEST_F(AppearanceStoreObserversTest, EmptySlotsStillKeepAndWriteTheChange) {
  store->setTranslatorMode(TranslatorMode::localOnly);
  store->setActiveIntelligenceModelID("qwen");
  EXPECT_EQ(store->translatorMode(), TranslatorMode::localOnly);
  EXPECT_EQ(storage->stored(Setting::translatorMode), R"({"mode":"localOnly"})");
  EXPECT_EQ(storage->stored(Setting::activeIntelligenceModel), R"("qwen")");
}

TEST_F(AppearanceStoreObserversTest, CallbackChangingAnotherSettingRunsItAtOnce) {
  Log log;
  store->onTranslatorModeChange = [&](TranslatorMode) {
    log.push_back("translator begins");
    store->setStyleEngineMode(StyleEngineMode::localOnly);
    log.push_back("translator ends");
  };
  store->onStyleEngineModeChange = [&](StyleEngineMode) { log.push_back("style engine"); };
  store->setTranslatorMode(TranslatorMode::appleOnly);
  EXPECT_EQ(log, (Log{"translator begins", "style engine", "translator ends"}));
}

TEST_F(AppearanceStoreObserversTest, CallbackMayReplaceItsOwnSlot) {
  std::vector<std::optional<std::string>> heard;
  store->onActiveIntelligenceModelChange = [&](const std::optional<std::string>& model) {
    heard.push_back(model);
    store->onActiveIntelligenceModelChange = nullptr;
  };
  store->setActiveIntelligenceModelID("qwen");
  store->setActiveIntelligenceModelID(std::nullopt);
  EXPECT_EQ(heard, (std::vector<std::optional<std::string>>{"qwen"}));
  EXPECT_EQ(storage->stored(Setting::activeIntelligenceModel), R"("")");
}

TEST_F(AppearanceStoreObserversTest, TokenReleasedAfterTheStoreIsGoneDoesNothing) {
  auto token = store->observeTermPreset([](const std::optional<std::string>&) { FAIL(); });
  store.reset();
  token = AppearanceStore::ObserverToken();
  SUCCEED();
}

TEST_F(AppearanceStoreObserversTest, SettingChangedInsideAnObserverDuringACommitWaitsForIt) {
  StoreEvents events(*store);
  auto reentrant = store->observeTranslationLanguages([&](const TranslationLanguagesSelection& selection) {
    events.log.push_back("observer sees " + StoreEvents::targets(selection.style));
    if (selection.style.targets.size() == 2) store->addTranslationLanguage(TranslationTarget::ja);
  });
  store->removeTranslationLanguage(TranslationTarget::ru);

  // The add ran after every notification of the remove, before the call returned.
  const Log removal{"appearance en", "hover en>en", "style en,de"};
  ASSERT_GE(events.log.size(), 5u);
  EXPECT_EQ(Log(events.log.begin(), events.log.begin() + 3), removal);
  const auto addition = std::find(events.log.begin(), events.log.end(), "style en,de,ja");
  ASSERT_NE(addition, events.log.end());
  EXPECT_EQ(std::count(events.log.begin(), addition, "observer sees en,de"), 1);
  EXPECT_EQ(std::count(events.log.begin(), addition, "languages en en,de"), 1);
  EXPECT_EQ(StoreEvents::targets(store->translationStyleSettings()), "en,de,ja");
}

}  // namespace
}  // namespace zandurex
