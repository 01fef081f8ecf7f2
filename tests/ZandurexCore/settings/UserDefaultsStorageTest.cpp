#include <gtest/gtest.h>

#include <memory>

#include "settings/DefaultPreferencesStorage.h"
#include "settings/InMemoryUserDefaults.h"
#include "settings/UserDefaultsStorage.h"

namespace zandurex {
namespace {

class UserDefaultsStorageTest : public testing::Test {
 protected:
  std::shared_ptr<InMemoryUserDefaults> defaults = std::make_shared<InMemoryUserDefaults>();
  UserDefaultsStorage storage{defaults};

  void store(std::string_view key, std::string_view json) { defaults->setValue(key, JSONValue::decode(json)); }
};

TEST_F(UserDefaultsStorageTest, EverySettingRoundTripsUnderItsOwnKey) {
  for (const auto setting : allAppearanceSettings()) {
    EXPECT_FALSE(storage.load(setting)) << userDefaultsKey(setting);
    const std::string document = R"({"key":")" + std::string(userDefaultsKey(setting)) + "\"}";
    storage.save(setting, document);
    EXPECT_EQ(defaults->value(userDefaultsKey(setting)), JSONValue::decode(document));
  }
  for (const auto setting : allAppearanceSettings()) {
    if (setting == AppearanceSetting::dictationSettings) continue;  // its load rewrites
    EXPECT_EQ(storage.load(setting), R"({"key":")" + std::string(userDefaultsKey(setting)) + "\"}");
  }
}

TEST_F(UserDefaultsStorageTest, IntegersAndDoublesComeBackAsTheyWereSaved) {
  storage.save(AppearanceSetting::localModelKeepMinutes, "50");
  storage.save(AppearanceSetting::historyFontSize, "13.0");
  EXPECT_EQ(storage.load(AppearanceSetting::localModelKeepMinutes), "50");
  EXPECT_EQ(storage.load(AppearanceSetting::historyFontSize), "13.0");
}

TEST_F(UserDefaultsStorageTest, DocumentThatIsNotJSONIsNotStored) {
  storage.save(AppearanceSetting::settingsSection, "\"general\"");
  storage.save(AppearanceSetting::settingsSection, "{broken");
  EXPECT_EQ(storage.load(AppearanceSetting::settingsSection), "\"general\"");
}

TEST_F(UserDefaultsStorageTest, UnreadableDocumentIsKeptAsideUnderItsKey) {
  storage.keepUnreadable(AppearanceSetting::hoverSettings, R"({"isEnabled":"yes"})");
  const auto kept = defaults->keptAside();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].key, "hoverTranslation");
  EXPECT_EQ(kept[0].value, JSONValue::decode(R"({"isEnabled":"yes"})"));
}

TEST(DefaultPreferencesStorageTest, LoadsNothingAndKeepsNothing) {
  DefaultPreferencesStorage storage;
  for (const auto setting : allAppearanceSettings()) {
    storage.save(setting, "true");
    EXPECT_FALSE(storage.load(setting)) << userDefaultsKey(setting);
  }
}

// ---- Trigger flags of earlier versions

struct LegacyTriggerRow {
  std::string name;
  bool spaceVoice;
  bool spaceSecretary;
  std::optional<std::string> stored;  // the "dictationSettings" value
  bool migrated;
  std::string pushToTalkKind = "combo";  // the row's key kind after loading
  std::string handsFreeGesture = "tap";
};

class LegacyTriggerFlags : public UserDefaultsStorageTest,
                               public testing::WithParamInterface<LegacyTriggerRow> {};

std::string member(const JSONValue& document, std::initializer_list<std::string_view> path) {
  auto value = document;
  for (const auto key : path) value = value.member(key).value_or(JSONValue());
  return value.string().value_or("");
}

TEST_P(LegacyTriggerFlags, CarriesFlagsIntoTriggerRowsOnce) {
  const auto& row = GetParam();
  if (row.spaceVoice) store("spaceVoice", "true");
  if (row.spaceSecretary) store("spaceSecretary", "true");
  if (row.stored) store("dictationSettings", *row.stored);
  const auto writesBefore = defaults->writes();

  const auto loaded = storage.load(AppearanceSetting::dictationSettings);

  if (!row.stored) {
    EXPECT_FALSE(loaded);
    EXPECT_EQ(defaults->writes(), writesBefore);
    return;
  }
  ASSERT_TRUE(loaded);
  const auto document = JSONValue::decode(*loaded);
  if (!row.migrated) {
    EXPECT_EQ(document, JSONValue::decode(*row.stored));
    EXPECT_EQ(defaults->writes(), writesBefore);
    return;
  }
  EXPECT_EQ(defaults->writes(), writesBefore + 1);
  EXPECT_EQ(defaults->value("dictationSettings"), document);
  EXPECT_EQ(member(document, {"triggers", "pushToTalk", "key", "kind"}), row.pushToTalkKind);
  EXPECT_EQ(member(document, {"triggers", "handsFree", "gesture"}), row.handsFreeGesture);
  EXPECT_FALSE(document.member("spaceHoldLegacy"));
  EXPECT_FALSE(document.member("spaceTapHoldLegacy"));
  EXPECT_FALSE(document.member("triggerConflicts"));
  EXPECT_EQ(document.member("futureSwitch"), JSONValue(7));
  EXPECT_EQ(document.member("liveText"), JSONValue(false));

  // The migrated document holds trigger rows: later loads leave it alone.
  EXPECT_EQ(storage.load(AppearanceSetting::dictationSettings), loaded);
  EXPECT_EQ(defaults->writes(), writesBefore + 1);
  EXPECT_EQ(defaults->value("spaceVoice").has_value(), row.spaceVoice);
}

const std::string kWithoutTriggers = R"({"liveText":false,"futureSwitch":7})";
const std::string kNullTriggers = R"({"liveText":false,"futureSwitch":7,"triggers":null})";
const std::string kWithTriggers = R"({"liveText":false,"triggers":{"tapGapMs":300}})";
const std::string kRefusedByCodec = R"({"playbackAttenuationPercent":50.5})";

const LegacyTriggerRow kLegacyTriggerRows[] = {
    {"NoFlagsLeaveDocumentWithoutTriggers", false, false, kWithoutTriggers, false},
    {"VoiceWithoutTriggers", true, false, kWithoutTriggers, true, "key", "tap"},
    {"SecretaryWithoutTriggers", false, true, kWithoutTriggers, true, "combo", "tapHold"},
    {"BothWithoutTriggers", true, true, kWithoutTriggers, true, "key", "tapHold"},
    {"VoiceWithNullTriggers", true, false, kNullTriggers, true, "key", "tap"},
    {"BothWithNullTriggers", true, true, kNullTriggers, true, "key", "tapHold"},
    {"VoiceWithTriggersPresent", true, false, kWithTriggers, false},
    {"VoiceWithDocumentTheCodecRefuses", true, false, kRefusedByCodec, false},
    {"BothWithDocumentTheCodecRefuses", true, true, kRefusedByCodec, false},
    {"VoiceWithArrayDocument", true, false, R"([1,2])", false},
    {"VoiceWithTextDocument", true, false, R"("settings")", false},
    {"VoiceWithoutDocument", true, false, std::nullopt, false},
};

INSTANTIATE_TEST_SUITE_P(UserDefaultsStorage, LegacyTriggerFlags, testing::ValuesIn(kLegacyTriggerRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
