#include <gtest/gtest.h>

#include "AutoKeyboard/AutoKeyboardSettings.h"
#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace zandurex {
namespace {

using LookBack = AutoKeyboardSettings::LookBack;
using Kind = AutoKeyboardSettings::Undo::Kind;

AutoKeyboardSettings decodedText(std::string_view text) {
  return AutoKeyboardSettings::decoded(JSONValue::decode(text));
}

// A record that differs from the defaults in every member.
AutoKeyboardSettings everyMemberSet() {
  auto s = AutoKeyboardSettings::defaults();
  s.enabled = false;
  s.toggleCombo = KeyCombo{12, HoverModifiers{HoverModifiers::command}};
  s.undo = {Kind::combo, KeyCombo{std::nullopt, HoverModifiers{HoverModifiers::shift}}};
  s.convertSelectionCombo = KeyCombo{8, HoverModifiers{HoverModifiers::option | HoverModifiers::shift}};
  s.pairs = {"ru-uk"};
  s.switchSystemLayout = false;
  s.fixTypos = false;
  s.fixTyposWithContext = false;
  s.onEnterTab = true;
  s.sound = true;
  s.correctionSound = DictationSound::glass;
  s.typoCorrectionSound = DictationSound::morse;
  s.excludedApps = {"org.gnome.Terminal", "xterm"};
  s.neverWords = {"ghbdtn"};
  s.abbreviations.added["en"] = {"SDK"};
  s.abbreviations.removed["ru"] = {"ВУЗ"};
  s.transformations = {{"sig", "Best regards,\nAnna"}};
  s.doubleTapSeconds = 0.5;
  s.lookBack = LookBack::words(3);
  return s;
}

TEST(AutoKeyboardSettings, DefaultsAreTheCoresDefaultObject) {
  const auto& defaults = AutoKeyboardSettings::defaults();
  EXPECT_EQ(defaults.encoded(), JSONValue::decode(CoreBridge::call(kolvi_layout_fix_settings_default, "{}")));
  EXPECT_TRUE(defaults.enabled);
  EXPECT_EQ(defaults.undo, (AutoKeyboardSettings::Undo{Kind::doubleShift, std::nullopt}));
  EXPECT_EQ(defaults.pairs, (std::vector<std::string>{"en-ru", "en-uk", "ru-uk"}));
  EXPECT_TRUE(defaults.fixTypos);
  EXPECT_FALSE(defaults.sound);
  EXPECT_EQ(defaults.correctionSound, DictationSound::tink);
  EXPECT_EQ(defaults.typoCorrectionSound, DictationSound::pop);
  EXPECT_FALSE(defaults.excludedApps.empty());
  EXPECT_EQ(defaults.doubleTapSeconds, 0.35);
  EXPECT_EQ(defaults.lookBack, LookBack::sentence());
}

TEST(AutoKeyboardSettings, EveryMemberSurvivesTheStoredForm) {
  const auto settings = everyMemberSet();
  ASSERT_EQ(settings.clamped(), settings);
  EXPECT_EQ(AutoKeyboardSettings::decoded(settings.encoded()), settings);
}

TEST(AutoKeyboardSettings, CanonicalJSONListsTheMembersInDeclarationOrderWithNullCombos) {
  const auto json = nlohmann::ordered_json::parse(AutoKeyboardSettings::defaults().canonicalJSON());
  std::vector<std::string> keys;
  for (const auto& item : json.items()) keys.push_back(item.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"enabled", "toggleCombo", "undo", "convertSelectionCombo", "pairs", "skipLayouts",
                                      "switchSystemLayout", "fixTypos", "fixTyposWithContext", "onEnterTab", "sound",
                                      "correctionSound", "typoCorrectionSound", "excludedApps", "neverWords",
                                      "abbreviations", "transformations", "doubleTapSeconds", "lookBack"}));
  EXPECT_TRUE(json["toggleCombo"].is_null());
  EXPECT_TRUE(json["undo"]["combo"].is_null());
}

TEST(AutoKeyboardSettings, NonFiniteDoubleTapCannotBeWritten) {
  auto settings = AutoKeyboardSettings::defaults();
  settings.doubleTapSeconds = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(settings.canonicalJSON(), JSONValue::EncodeError);
}

// Every kind the core keeps reads back, so no stored file the core accepts is
// unreadable here.
class UndoKindTest : public testing::TestWithParam<Kind> {};

TEST_P(UndoKindTest, RoundTripsThroughTheStoredForm) {
  const std::string raw(rawValue(GetParam()));
  const auto read = decodedText(R"({"undo": {"kind": ")" + raw + R"("}})");
  EXPECT_EQ(read.undo.kind, GetParam());
  EXPECT_EQ(undoKindNamed(raw), GetParam());
  EXPECT_EQ(read.encoded().member("undo")->member("kind"), JSONValue(raw));
}

INSTANTIATE_TEST_SUITE_P(AllKinds, UndoKindTest,
                         testing::Values(Kind::doubleShift, Kind::doubleCommand, Kind::doubleOption, Kind::doubleAlt,
                                         Kind::doublePrimary, Kind::combo),
                         [](const auto& info) { return std::string(rawValue(info.param)); });

struct ClampRow {
  std::string name;
  std::function<void(AutoKeyboardSettings&)> change;
  std::function<void(AutoKeyboardSettings&)> expected;
};

class ClampTest : public testing::TestWithParam<ClampRow> {};

TEST_P(ClampTest, TheCoreNormalises) {
  auto changed = AutoKeyboardSettings::defaults();
  GetParam().change(changed);
  auto expected = AutoKeyboardSettings::defaults();
  GetParam().expected(expected);
  EXPECT_EQ(changed.clamped(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ClampTest,
    testing::Values(ClampRow{"DoubleTapAboveTheRange", [](auto& s) { s.doubleTapSeconds = 2; },
                             [](auto& s) { s.doubleTapSeconds = 0.6; }},
                    ClampRow{"LookBackAboveTheRange", [](auto& s) { s.lookBack = LookBack::words(9); },
                             [](auto& s) { s.lookBack = LookBack::words(5); }},
                    ClampRow{"NeverWordTrimmedAndLowered", [](auto& s) { s.neverWords = {" Word "}; },
                             [](auto& s) { s.neverWords = {"word"}; }},
                    ClampRow{"UnknownPairDropped",
                             [](auto& s) {
                               s.pairs = {"en-de", "en-ru"};
                             },
                             [](auto& s) { s.pairs = {"en-ru"}; }},
                    ClampRow{"InvalidTemplateDropped",
                             [](auto& s) {
                               s.transformations = {{" ", "x"}, {"a", "b"}};
                             },
                             [](auto& s) {
                               s.transformations = {{"a", "b"}};
                             }}),
    [](const auto& info) { return info.param.name; });

TEST(AutoKeyboardSettings, StoredDocumentsAreRepairedOnTheWayIn) {
  auto disabled = AutoKeyboardSettings::defaults();
  disabled.enabled = false;
  EXPECT_EQ(decodedText(R"({"enabled": false})"), disabled);
  EXPECT_EQ(decodedText("[]"), AutoKeyboardSettings::defaults());
  EXPECT_EQ(decodedText(R"({"doubleTapSeconds": 0.01})").doubleTapSeconds, 0.2);
}

TEST(AutoKeyboardSettings, AComboThatIsNoKeyCombinationMakesTheDocumentUnreadable) {
  EXPECT_THROW(decodedText(R"({"toggleCombo": {"keyCode": 5}})"), CoreBridge::DecodeError);
}

struct LookBackRow {
  std::string name;
  JSONValue stored;
  LookBack expected;
};

class LookBackReadTest : public testing::TestWithParam<LookBackRow> {};

TEST_P(LookBackReadTest, Reads) { EXPECT_EQ(LookBack::decoded(GetParam().stored), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Rows, LookBackReadTest,
                         testing::Values(LookBackRow{"HalfRoundsAwayFromZero", 2.5, LookBack::words(3)},
                                         LookBackRow{"NegativeHalfRoundsAwayFromZero", -2.5, LookBack::words(-3)},
                                         LookBackRow{"Integer", 4, LookBack::words(4)},
                                         LookBackRow{"HugeNumberHeldInBounds", 1e12, LookBack::words(1'000'000)},
                                         LookBackRow{"SentenceString", "sentence", LookBack::sentence()},
                                         LookBackRow{"NumberAsString", "5", LookBack::sentence()},
                                         LookBackRow{"Boolean", true, LookBack::sentence()},
                                         LookBackRow{"Null", nullptr, LookBack::sentence()}),
                         [](const auto& info) { return info.param.name; });

TEST(AutoKeyboardSettings, LookBackWritesACountOrTheWordSentence) {
  EXPECT_EQ(LookBack::words(4).encoded(), JSONValue(4));
  EXPECT_TRUE(LookBack::words(4).encoded().isInteger());
  EXPECT_EQ(LookBack::sentence().encoded(), JSONValue("sentence"));
}

TEST(AutoKeyboardSettings, LookBackChoicesRunFromOneWordToTheCoresLimitThenTheSentence) {
  EXPECT_EQ(AutoKeyboardSettings::lookBackChoices(),
            (std::vector<LookBack>{LookBack::words(1), LookBack::words(2), LookBack::words(3), LookBack::words(4),
                                   LookBack::words(5), LookBack::sentence()}));
}

TEST(AutoKeyboardSettings, ListOrderMatters) {
  auto first = AutoKeyboardSettings::defaults();
  first.excludedApps = {"a", "b"};
  auto second = first;
  second.excludedApps = {"b", "a"};
  EXPECT_NE(first, second);
}

}  // namespace
}  // namespace zandurex
