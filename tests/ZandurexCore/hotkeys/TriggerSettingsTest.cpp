#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hotkeys/TriggerConflict.h"
#include "hotkeys/TriggerSettings.h"

namespace zandurex {
namespace {

TEST(TriggerSettingsTest, EmptyObjectReadsAsDefaultsAndWritesSendNullWithoutRows) {
  const auto settings = TriggerSettings::decoded(JSONValue::decode("{}"));
  EXPECT_TRUE(settings.rows.empty());
  EXPECT_EQ(settings.tapGapMs, 300);
  EXPECT_FALSE(settings.send);
  EXPECT_EQ(settings.encoded(), JSONValue::decode(R"({"tapGapMs":300,"send":null})"));
}

TEST(TriggerSettingsTest, RowsAndSendRoundTrip) {
  const auto text = R"({"tapGapMs":250,
    "send":{"key":{"kind":"key","keyCode":36},"windowMs":3000,"doubleGapMs":400},
    "pushToTalk":{"key":{"kind":"modifier","side":"rightOption"},"gesture":"hold","ms":300},
    "handsFreeTranslated":{"key":null,"gesture":"tap","ms":0}})";
  const auto settings = TriggerSettings::decoded(JSONValue::decode(text));
  ASSERT_EQ(settings.rows.size(), 2u);
  EXPECT_EQ(settings.rows.at(TriggerMethod::pushToTalk(false)).key, TriggerKeyID::modifier(ModifierKey::rightOption));
  EXPECT_FALSE(settings.rows.at(TriggerMethod::handsFree(true)).key);
  EXPECT_EQ(settings.send->key, TriggerKeyID::key(36));
  EXPECT_EQ(TriggerSettings::decoded(settings.encoded()), settings);
  EXPECT_EQ(settings.encoded(), JSONValue::decode(text));
}

struct ReadRow {
  std::string name;
  std::string text;
  bool reads;
};

class TriggerSettingsReadTest : public testing::TestWithParam<ReadRow> {};

TEST_P(TriggerSettingsReadTest, ReadsOrFails) {
  const auto read = [&] { return TriggerSettings::decoded(JSONValue::decode(GetParam().text)); };
  if (GetParam().reads)
    EXPECT_NO_THROW(read());
  else
    EXPECT_THROW(read(), TriggerKeyID::DecodeError);
}

const std::vector<ReadRow> readRows{
    {"NullSendAndNullTapGapRead", R"({"send":null,"tapGapMs":null})", true},
    {"NullRowIsNoRow", R"({"handsFree":null})", true},
    {"RowWithoutKeyMemberReads", R"({"handsFree":{"gesture":"tap","ms":0}})", true},
    {"UnknownMembersAreIgnored", R"({"other":1})", true},
    {"RowWithoutMsFails", R"({"handsFree":{"key":null,"gesture":"tap"}})", false},
    {"TapGapOfAnotherTypeFails", R"({"tapGapMs":"300"})", false},
    {"SendWithoutWindowFails", R"({"send":{"key":{"kind":"key","keyCode":36},"doubleGapMs":400}})", false},
};
INSTANTIATE_TEST_SUITE_P(Rows, TriggerSettingsReadTest, testing::ValuesIn(readRows),
                         [](const auto& info) { return info.param.name; });

TEST(TriggerSettingsTest, CoreTablesAreTheTriggerKeyTables) {
  const auto& timing = TriggerSettings::timing();
  EXPECT_EQ(timing.row, (TriggerSettings::Bounds{0, 1500}));
  EXPECT_EQ(timing.tapGap, (TriggerSettings::Bounds{150, 600}));
  EXPECT_EQ(timing.modifierHoldMs, 300);
  EXPECT_EQ(timing.step, 50);
  const auto& functionKeys = TriggerSettings::functionKeyCodes();
  ASSERT_EQ(functionKeys.size(), 20u);
  EXPECT_EQ(functionKeys[4], 96u);
  EXPECT_EQ(TriggerSettings::bareKeyCodes().size(), 41u);
  EXPECT_TRUE(TriggerSettings::bareKeyCodes().contains(49));
  EXPECT_TRUE(TriggerSettings::bareKeyCodes().contains(127));
  EXPECT_FALSE(TriggerSettings::bareKeyCodes().contains(0));
}

struct ConflictRow {
  std::string name;
  std::string text;
  TriggerConflict expected;
};

class TriggerConflictTest : public testing::TestWithParam<ConflictRow> {};

TEST_P(TriggerConflictTest, Reads) {
  EXPECT_EQ(TriggerConflict::decoded(JSONValue::decode(GetParam().text)), GetParam().expected);
}

const auto pushToTalk = TriggerMethod::pushToTalk(false), handsFree = TriggerMethod::handsFree(false);
const std::vector<ConflictRow> conflictRows{
    {"DuplicateKeepsReportedOrder", R"({"kind":"duplicateKeyGesturePair","rows":["handsFreeTranslated","pushToTalk"]})",
     TriggerConflict::duplicateKeyGesturePair({TriggerMethod::handsFree(true), pushToTalk})},
    {"DuplicateWithUnknownRowIsUnknown", R"({"kind":"duplicateKeyGesturePair","rows":["pushToTalk","other"]})",
     TriggerConflict::unknown("duplicateKeyGesturePair")},
    {"HoldBelowMinimum", R"({"kind":"holdMsBelowMinimum","row":"handsFree","minimumMs":150})",
     TriggerConflict::holdMsBelowMinimum(handsFree, 150)},
    {"HoldBelowMinimumWithoutMinimumIsUnknown", R"({"kind":"holdMsBelowMinimum","row":"handsFree"})",
     TriggerConflict::unknown("holdMsBelowMinimum")},
    {"TapExceedsHold", R"({"kind":"tapMsExceedsHold","row":"pushToTalk","holdRow":"handsFree"})",
     TriggerConflict::tapMsExceedsHold(pushToTalk, handsFree)},
    {"InvalidBareKey", R"({"kind":"invalidBareKey","row":"handsFree"})", TriggerConflict::invalidBareKey(handsFree)},
    {"InvalidSendBareKey", R"({"kind":"invalidSendBareKey"})", TriggerConflict::invalidSendBareKey()},
    {"OtherKindKeepsItsText", R"({"kind":"somethingNew"})", TriggerConflict::unknown("somethingNew")},
    {"EmptyObjectIsUnknown", "{}", TriggerConflict::unknown("unknown")},
    {"NonObjectIsUnknown", "[1]", TriggerConflict::unknown("unknown")},
};
INSTANTIATE_TEST_SUITE_P(Rows, TriggerConflictTest, testing::ValuesIn(conflictRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
