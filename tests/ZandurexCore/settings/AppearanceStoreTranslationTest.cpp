#include <gtest/gtest.h>

#include <memory>

#include "ZandurexCore/settings/RecordingStorage.h"
#include "ZandurexCore/settings/StoreEvents.h"
#include "settings/AppearanceStore.h"

namespace zandurex {
namespace {

using test::RecordingStorage;
using test::StoreEvents;
using Setting = AppearanceSetting;
using Documents = std::vector<std::pair<Setting, std::string>>;
using Slots = std::vector<std::string>;

std::string describe(const TranslationLanguagesSelection& selection) { return StoreEvents::describe(selection); }

// ---- Preparation and the migration slot across restarts

struct PreparationRow {
  std::string name;
  Documents stored;
  bool isExistingInstallation;
  std::string interfaceLanguage;
  bool interfaceDefaults;
  Slots slotWrites;  // what the first start writes to the migration slot, in order
  std::string selection;
};

class Preparation : public testing::TestWithParam<PreparationRow> {};

TEST_P(Preparation, WalksTheMigrationSlotToCompletionAndLaterStartsOnlyAlign) {
  const auto& row = GetParam();
  const auto storage = std::make_shared<RecordingStorage>();
  for (const auto& [setting, document] : row.stored) storage->put(setting, document);

  {
    AppearanceStore store(storage, row.isExistingInstallation);
    store.prepareTranslationLanguages(row.interfaceLanguage, row.interfaceDefaults);
    EXPECT_EQ(storage->savesOf(Setting::translationLanguagesMigrationVersion), row.slotWrites);
    EXPECT_FALSE(store.translationLanguagesMigrationPending());
    EXPECT_EQ(describe(store.translationLanguagesSelection()), row.selection);
  }
  storage->saves.clear();

  // The next start: the slot holds 1, the selection is read back as written.
  AppearanceStore restarted(storage, true);
  StoreEvents events(restarted);
  restarted.prepareTranslationLanguages("it", true);
  EXPECT_EQ(storage->stored(Setting::translationLanguagesMigrationVersion), "1");
  EXPECT_EQ(describe(restarted.translationLanguagesSelection()), row.selection);
  EXPECT_TRUE(storage->saves.empty());
  EXPECT_TRUE(events.log.empty());
}

const std::string kStyleEnglishOnly = R"({"preset":"none","targets":["en"],"target":"en"})";

const PreparationRow kPreparationRows[] = {
    {"FreshInstallation",
     {},
     false,
     "de",
     true,
     {R"({"freshInterfaceLanguage":"de"})", R"({"freshInterfaceLanguage":"de","selectionIsDurable":true})", "1"},
     "en,de target en, subtitles de, hover en>de"},
    {"FreshInstallationWithoutInterfaceDefaults",
     {},
     false,
     "uk",
     false,
     {R"({"freshInterfaceLanguage":"uk"})", R"({"freshInterfaceLanguage":"uk","selectionIsDurable":true})", "1"},
     "en,uk target en, subtitles en, hover en>en"},
    {"ExistingInstallationWithoutSlot",
     {{Setting::translationStyleSettings, kStyleEnglishOnly},
      {Setting::appearance, R"({"translationTarget":"de"})"},
      {Setting::hoverSettings, R"({"direction":{"from":"ru","to":"ja"}})"}},
     true,
     "en",
     false,
     {R"({"selectionIsDurable":true})", "1"},
     "en,ru,de,ja target en, subtitles de, hover ru>ja"},
    {"ExistingInstallationWithUnreadableSlot",
     {{Setting::translationLanguagesMigrationVersion, R"("two")"},
      {Setting::appearance, R"({"translationTarget":"fr"})"}},
     true,
     "en",
     false,
     {R"({"selectionIsDurable":true})", "1"},
     "en,fr target en, subtitles fr, hover en>en"},
    {"DurableSelectionWithReadableStyleIsKept",
     {{Setting::translationLanguagesMigrationVersion, R"({"selectionIsDurable":true})"},
      {Setting::translationStyleSettings, R"({"targets":["en","fr"],"target":"fr"})"},
      {Setting::appearance, R"({"translationTarget":"de"})"}},
     true,
     "en",
     false,
     {"1"},
     "en,fr target fr, subtitles en, hover en>en"},
    {"SeedingStoppedBeforeTheStyleWasWritten",
     {{Setting::translationLanguagesMigrationVersion, R"({"freshInterfaceLanguage":"uk"})"},
      {Setting::appearance, R"({"translationTarget":"fr"})"}},
     false,
     "fr",
     true,
     {R"({"freshInterfaceLanguage":"uk","selectionIsDurable":true})", "1"},
     "en,uk target en, subtitles en, hover en>en"},
    {"SeedingStoppedAfterTheStyleWasWritten",
     {{Setting::translationLanguagesMigrationVersion, R"({"freshInterfaceLanguage":"uk"})"},
      {Setting::translationStyleSettings, R"({"targets":["en","uk"],"target":"uk"})"},
      {Setting::appearance, R"({"translationTarget":"fr"})"}},
     false,
     "fr",
     true,
     {R"({"freshInterfaceLanguage":"uk","selectionIsDurable":true})", "1"},
     "en,uk,fr target uk, subtitles fr, hover en>en"},
    {"CompletedSlotOnlyAligns",
     {{Setting::translationLanguagesMigrationVersion, "1"},
      {Setting::translationStyleSettings, kStyleEnglishOnly},
      {Setting::appearance, R"({"translationTarget":"de"})"}},
     true,
     "de",
     true,
     {},
     "en target en, subtitles en, hover en>en"},
};

INSTANTIATE_TEST_SUITE_P(AppearanceStore, Preparation, testing::ValuesIn(kPreparationRows),
                         [](const auto& info) { return info.param.name; });

// ---- Writes confirmed by reading back

struct LostWriteRow {
  std::string name;
  Setting lost;
};

class LostWrite : public testing::TestWithParam<LostWriteRow> {};

TEST_P(LostWrite, LeavesTheMigrationPendingUntilAWriteIsConfirmed) {
  const auto storage = std::make_shared<RecordingStorage>();
  storage->put(Setting::appearance, R"({"translationTarget":"de"})");
  storage->losesWrites = {GetParam().lost};
  AppearanceStore store(storage, true);
  store.prepareTranslationLanguages("en", false);
  EXPECT_TRUE(store.translationLanguagesMigrationPending());
  EXPECT_NE(storage->stored(Setting::translationLanguagesMigrationVersion), "1");
  const auto selection = describe(store.translationLanguagesSelection());
  EXPECT_EQ(selection, "en,de target en, subtitles de, hover en>en");

  // Every later preparation call retries the writes, and changes nothing else.
  storage->saves.clear();
  store.prepareTranslationLanguages("en", false);
  EXPECT_FALSE(storage->savesOf(GetParam().lost).empty());
  EXPECT_TRUE(store.translationLanguagesMigrationPending());

  storage->losesWrites.clear();
  store.prepareTranslationLanguages("en", false);
  EXPECT_FALSE(store.translationLanguagesMigrationPending());
  EXPECT_EQ(storage->stored(Setting::translationLanguagesMigrationVersion), "1");
  EXPECT_EQ(describe(store.translationLanguagesSelection()), selection);

  // Complete: a further call writes nothing at all.
  storage->saves.clear();
  store.prepareTranslationLanguages("en", false);
  EXPECT_TRUE(storage->saves.empty());
}

const LostWriteRow kLostWriteRows[] = {
    {"Style", Setting::translationStyleSettings},
    {"Appearance", Setting::appearance},
    {"HoverSettings", Setting::hoverSettings},
    {"MigrationSlot", Setting::translationLanguagesMigrationVersion},
};

INSTANTIATE_TEST_SUITE_P(AppearanceStore, LostWrite, testing::ValuesIn(kLostWriteRows),
                         [](const auto& info) { return info.param.name; });

TEST(AppearanceStoreTranslationTest, CommitWhilePendingRetriesTheWrites) {
  const auto storage = std::make_shared<RecordingStorage>();
  storage->losesWrites = {Setting::hoverSettings};
  AppearanceStore store(storage, true);
  store.prepareTranslationLanguages("en", false);
  storage->losesWrites.clear();
  store.addTranslationLanguage(TranslationTarget::en);  // changes nothing but still retries
  EXPECT_FALSE(store.translationLanguagesMigrationPending());
  EXPECT_EQ(storage->stored(Setting::translationLanguagesMigrationVersion), "1");
}

// ---- Changes after preparation

class PreparedStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    storage->put(Setting::translationLanguagesMigrationVersion, "1");
    storage->put(Setting::translationStyleSettings, R"({"targets":["en","ru"],"target":"ru"})");
    storage->put(Setting::appearance, R"({"translationTarget":"ru","termPresetID":"medicine"})");
    store = std::make_unique<AppearanceStore>(storage, true);
    store->prepareTranslationLanguages("en", false);
    storage->saves.clear();
  }

  std::shared_ptr<RecordingStorage> storage = std::make_shared<RecordingStorage>();
  std::unique_ptr<AppearanceStore> store;
};

TEST_F(PreparedStoreTest, SubtitleTargetOutsideTheLanguagesIsAlignedBeforeItIsStored) {
  StoreEvents events(*store);
  auto appearance = store->appearance();
  appearance.translationTarget = TranslationTarget::ja;
  store->setAppearance(appearance);
  EXPECT_EQ(describe(store->translationLanguagesSelection()), "en,ru target ru, subtitles en, hover en>ru");
  EXPECT_EQ(events.log, (std::vector<std::string>{"appearance en", "languages en en,ru"}));
  EXPECT_EQ(JSONValue::decode(*storage->stored(Setting::appearance)).member("translationTarget"), JSONValue("en"));
  EXPECT_EQ(store->appearance().termPresetID, "medicine");
}

TEST_F(PreparedStoreTest, ChangesThatTheRulesUndoWriteAndNotifyNothing) {
  StoreEvents events(*store);
  store->addTranslationLanguage(TranslationTarget::ru);
  store->removeTranslationLanguage(TranslationTarget::fr);
  store->setTranslationStyleSettings(store->translationStyleSettings());
  EXPECT_TRUE(storage->saves.empty());
  EXPECT_TRUE(events.log.empty());
}

TEST_F(PreparedStoreTest, MirroredHoverHotkeysChangeOnlyWhatDiffers) {
  StoreEvents events(*store);
  store->mirrorHoverHotkeys(store->hoverSettings().comboForToggle, std::nullopt);
  EXPECT_TRUE(storage->saves.empty());

  const KeyCombo toggle{17, {HoverModifiers::control}};
  store->mirrorHoverHotkeys(toggle, HoverModifiers{HoverModifiers::shift});
  EXPECT_EQ(store->hoverSettings().comboForToggle, toggle);
  EXPECT_EQ(store->hoverSettings().modifiers.rawValue, HoverModifiers::shift);
  EXPECT_EQ(events.log, std::vector<std::string>{"hover en>ru"});
  EXPECT_EQ(HoverSettings::decoded(JSONValue::decode(*storage->stored(Setting::hoverSettings))),
            store->hoverSettings());
}

TEST_F(PreparedStoreTest, ResetRunsThroughTheRules) {
  store->addTranslationLanguage(TranslationTarget::de);
  store->resetSettingsToDefaults();
  EXPECT_EQ(describe(store->translationLanguagesSelection()), "en target en, subtitles en, hover en>en");
  EXPECT_EQ(storage->stored(Setting::translationLanguagesMigrationVersion), "1");
}

TEST(AppearanceStoreStoredSettingsTest, PresenceCountsNotReadability) {
  RecordingStorage storage;
  EXPECT_FALSE(AppearanceStore::hasStoredSettings(storage));
  storage.put(Setting::translationLanguagesMigrationVersion, "1");
  EXPECT_TRUE(AppearanceStore::hasStoredSettings(storage));

  RecordingStorage unreadable;
  unreadable.put(Setting::historyKindFilter, "{not json");
  EXPECT_TRUE(AppearanceStore::hasStoredSettings(unreadable));
}

}  // namespace
}  // namespace zandurex
