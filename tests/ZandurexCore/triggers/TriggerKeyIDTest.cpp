#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "triggers/TriggerKeyID.h"
#include "triggers/TriggerTypes.h"

namespace zandurex {
namespace {

// A stored trigger key and what reading it gives: the canonical text it is
// written back as, or the member a refusal names.
struct StoredKeyRow {
  std::string name;
  std::string stored;
  std::string canonical;      // empty when refused
  std::string refusedMember;  // empty when read
};

const std::vector<StoredKeyRow> storedKeyRows{
    {"ComboWithModifiers", R"({"kind":"combo","keyCode":49,"modifiers":["shift","command"]})",
     R"({"keyCode":49,"kind":"combo","modifiers":["command","shift"]})", ""},
    {"ComboWithoutModifiers", R"({"kind":"combo","keyCode":49,"modifiers":[]})",
     R"({"keyCode":49,"kind":"combo","modifiers":[]})", ""},
    {"ComboDuplicatesCollapse", R"({"kind":"combo","keyCode":1,"modifiers":["option","option","function"]})",
     R"({"keyCode":1,"kind":"combo","modifiers":["option","function"]})", ""},
    {"PlainKeyIgnoresOtherMembers", R"({"kind":"key","keyCode":4294967295,"side":"fn"})",
     R"({"keyCode":4294967295,"kind":"key"})", ""},
    {"Modifier", R"({"kind":"modifier","side":"rightOption"})", R"({"kind":"modifier","side":"rightOption"})", ""},
    {"ModifierAnySide", R"({"kind":"modifierAnySide","group":"control"})",
     R"({"group":"control","kind":"modifierAnySide"})", ""},
    {"ModifierSetWithFunction", R"({"kind":"modifierSet","modifiers":["shift","function"]})",
     R"({"kind":"modifierSet","modifiers":["shift","function"]})", ""},
    {"SidedSetInCaseOrder", R"({"kind":"modifierSetSided","sides":["rightOption","leftCommand"]})",
     R"({"kind":"modifierSetSided","sides":["leftCommand","rightOption"]})", ""},
    {"SidedSetWithFn", R"({"kind":"modifierSetSided","sides":["fn","leftShift"]})",
     R"({"kind":"modifierSetSided","sides":["leftShift","fn"]})", ""},
    {"MissingKind", R"({"keyCode":1})", "", "kind"},
    {"KindIsCaseSensitive", R"({"kind":"Key","keyCode":1})", "", "kind"},
    {"NotAnObject", R"([1])", "", "kind"},
    {"KeyWithoutCode", R"({"kind":"key"})", "", "keyCode"},
    {"NegativeKeyCode", R"({"kind":"key","keyCode":-1})", "", "keyCode"},
    {"KeyCodeTooLarge", R"({"kind":"combo","keyCode":4294967296,"modifiers":[]})", "", "keyCode"},
    {"FractionalKeyCode", R"({"kind":"key","keyCode":1.5})", "", "keyCode"},
    {"UnknownComboModifier", R"({"kind":"combo","keyCode":1,"modifiers":["hyper"]})", "", "modifiers"},
    {"UnknownSide", R"({"kind":"modifier","side":"left"})", "", "side"},
    {"UnknownGroup", R"({"kind":"modifierAnySide","group":"fn"})", "", "group"},
    {"SetOfOneDistinctModifier", R"({"kind":"modifierSet","modifiers":["shift","shift"]})", "", "modifiers"},
    {"SidedSetOfOneGroup", R"({"kind":"modifierSetSided","sides":["leftShift","rightShift"]})", "", "sides"},
    {"SidedSetOfOneKey", R"({"kind":"modifierSetSided","sides":["leftShift"]})", "", "sides"},
    {"SidesNotAnArray", R"({"kind":"modifierSetSided","sides":"leftShift"})", "", "sides"},
};

class StoredKeyTest : public testing::TestWithParam<StoredKeyRow> {};

TEST_P(StoredKeyTest, ReadsToCanonicalFormOrNamesTheMember) {
  const auto& row = GetParam();
  const auto stored = JSONValue::decode(row.stored);
  if (!row.refusedMember.empty()) {
    try {
      TriggerKeyID::decoded(stored);
      FAIL() << "read";
    } catch (const TriggerKeyID::DecodeError& error) {
      EXPECT_EQ(error.member, row.refusedMember);
    }
    return;
  }
  const auto key = TriggerKeyID::decoded(stored);
  EXPECT_EQ(key.encoded().serialized(), row.canonical);
  EXPECT_EQ(TriggerKeyID::decoded(key.encoded()), key);
}

INSTANTIATE_TEST_SUITE_P(Rows, StoredKeyTest, testing::ValuesIn(storedKeyRows),
                         [](const auto& info) { return info.param.name; });

TEST(TriggerKeyIDTest, SetRefusalsCarryTheirTexts) {
  try {
    TriggerKeyID::decoded(JSONValue::decode(R"({"kind":"modifierSet","modifiers":["shift"]})"));
    FAIL();
  } catch (const TriggerKeyID::DecodeError& error) {
    EXPECT_NE(std::string(error.what()).find("Нужны хотя бы два разных модификатора"), std::string::npos);
  }
}

struct MatchRow {
  std::string name;
  TriggerKeyID pattern;
  TriggerKeyID pressed;
  bool matches;
};

const auto leftShift = TriggerKeyID::modifier(ModifierKey::leftShift);
const auto rightShift = TriggerKeyID::modifier(ModifierKey::rightShift);
const auto anyShift = TriggerKeyID::modifierAnySide(ModifierGroup::shift);

const std::vector<MatchRow> matchRows{
    {"AnySidePatternMatchesEitherSide", anyShift, rightShift, true},
    {"AnySidePatternMatchesItself", anyShift, anyShift, true},
    {"SidedPatternDoesNotMatchAnySide", rightShift, anyShift, false},
    {"AnySideDoesNotMatchASet", anyShift, TriggerKeyID::modifierSet(HoverModifiers{HoverModifiers::shift}), false},
    {"BareComboMatchesPlainKey", TriggerKeyID::combo(49, {}), TriggerKeyID::key(49), true},
    {"PlainKeyMatchesBareCombo", TriggerKeyID::key(49), TriggerKeyID::combo(49, {}), true},
    {"ComboNeedsItsModifiers", TriggerKeyID::combo(49, {HoverModifiers::command}), TriggerKeyID::key(49), false},
    {"OtherGroupDoesNotMatch", anyShift, TriggerKeyID::modifier(ModifierKey::leftOption), false},
};

class KeyMatchTest : public testing::TestWithParam<MatchRow> {};

TEST_P(KeyMatchTest, PatternAgainstPressedKey) {
  EXPECT_EQ(GetParam().pattern.matches(GetParam().pressed), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Rows, KeyMatchTest, testing::ValuesIn(matchRows),
                         [](const auto& info) { return info.param.name; });

TEST(TriggerKeyIDTest, BareComboIsACharacterKeyButNotEqualToThePlainKey) {
  const auto combo = TriggerKeyID::combo(49, {});
  EXPECT_TRUE(combo.isCharacterKey());
  EXPECT_FALSE(TriggerKeyID::combo(49, {HoverModifiers::shift}).isCharacterKey());
  EXPECT_NE(combo, TriggerKeyID::key(49));
  EXPECT_NE(combo.hash(), TriggerKeyID::key(49).hash());
  EXPECT_TRUE(TriggerKeyID::modifierSet(HoverModifiers{9}).usesAnyModifierSide());
  EXPECT_FALSE(TriggerKeyID::modifierSetSided({ModifierKey::leftShift, ModifierKey::fn}).usesAnyModifierSide());
}

TEST(TriggerKeyIDTest, SidedSets) {
  EXPECT_TRUE(ModifierKeySet{}.formsSidedSet());
  EXPECT_FALSE((ModifierKeySet{ModifierKey::leftCommand, ModifierKey::rightCommand}.formsSidedSet()));
  EXPECT_EQ((ModifierKeySet{ModifierKey::leftShift, ModifierKey::fn}.flags().rawValue), 0x18);
}

TEST(TriggerKeyIDTest, SendTriggerRoundTripsAndNamesMissingMembers) {
  const TriggerSend send{TriggerKeyID::key(36), 5000, 400};
  EXPECT_EQ(TriggerSend::decoded(send.encoded()), send);
  auto stored = JSONValue::decode(R"({"key":{"kind":"key","keyCode":36},"windowMs":5000})");
  try {
    TriggerSend::decoded(stored);
    FAIL();
  } catch (const TriggerKeyID::DecodeError& error) {
    EXPECT_EQ(error.member, "doubleGapMs");
  }
}

TEST(GestureConfigTest, IndependentToggleLikeBindingsWidenTheIndependentSet) {
  const GestureActionID toggle{"subtitles"}, once{"paste"}, tapHeld{"hover"};
  const GestureConfig config({{toggle, GestureActionKind::toggle, leftShift, TriggerGesture::tap, 250, {}, {}, false, true},
                              {once, GestureActionKind::once, leftShift, TriggerGesture::tap, 250, {}, {}, false, true},
                              {tapHeld, GestureActionKind::whileHeld, rightShift, TriggerGesture::tap, 250, {}, {}, false, true}},
                             300);
  EXPECT_EQ(config.independentToggles, (std::set<GestureActionID>{toggle, tapHeld}));
}

TEST(TriggerStepTest, AbsentActionPressesEqualTheImpliedList) {
  const TriggerPress press{leftShift, 1.0};
  TriggerStep implied;
  implied.actions = {{TriggerAction::Kind::cancelPending, GestureActionID{"a"}},
                     {TriggerAction::Kind::start, GestureActionID{"b"}}};
  implied.press = press;
  auto listed = implied;
  listed.actionPresses = std::vector<std::optional<TriggerPress>>{press, press};
  EXPECT_EQ(implied, listed);
  listed.actionPresses = std::vector<std::optional<TriggerPress>>{press, std::nullopt};
  EXPECT_FALSE(implied == listed);
}

}  // namespace
}  // namespace zandurex
