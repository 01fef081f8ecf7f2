#include "AutoKeyboard/LayoutFixKeyClasses.h"

#include <gtest/gtest.h>

#include "AutoKeyboard/LayoutFixCore.h"
#include "ZandurexCore/AutoKeyboard/StandardLayouts.h"
#include "bridge/CoreBridge.h"
#include "bridge/RefusalLedger.h"
#include "kolvi_core.h"

namespace zandurex {
namespace {

struct AnswerRow {
  const char* name;
  const char* answer;
  std::optional<LayoutFixKeyClasses> expected;  // none: the answer cannot be read
};

const AnswerRow kAnswers[] = {
    {"OnlyEmptyLists", R"({"boundary":[],"ambiguous":[]})", LayoutFixKeyClasses{}},
    {"NegativeLimitIsZero", R"({"boundary":[],"ambiguous":[],"historyLimit":-3})", LayoutFixKeyClasses{}},
    {"DuplicatesCollapse", R"({"boundary":["49","49","27s"],"ambiguous":["41"],"historyLimit":5})",
     LayoutFixKeyClasses{{"27s", "49"}, {"41"}, {}, {}, 5}},
    {"TypoLayoutsAndLanguages",
     R"({"boundary":[],"ambiguous":[],"typoLayouts":{"xkb:de":{"boundary":["43","43"]}},"typoLanguages":["en","de"]})",
     LayoutFixKeyClasses{{}, {}, {{"xkb:de", {"43"}}}, {"en", "de"}, 0}},
    {"WithoutAmbiguous", R"({"boundary":[]})", std::nullopt},
    {"TypoLayoutWithoutBoundary", R"({"boundary":[],"ambiguous":[],"typoLayouts":{"xkb:de":{}}})", std::nullopt},
};

class KeyClassesAnswer : public testing::TestWithParam<AnswerRow> {};

TEST_P(KeyClassesAnswer, Converts) {
  const auto& row = GetParam();
  std::optional<LayoutFixKeyClasses> classes;
  try {
    classes = CoreBridge::decode<LayoutFixKeyClassesAnswer>(row.answer).classes();
  } catch (const CoreBridge::DecodeError&) {
  }
  EXPECT_EQ(classes, row.expected);
}

INSTANTIATE_TEST_SUITE_P(LayoutFix, KeyClassesAnswer, testing::ValuesIn(kAnswers),
                         [](const auto& info) { return info.param.name; });

TEST(KeyClassesFromCore, EmptyRequestStillNamesTheSevenTypoLanguages) {
  RefusalLedger ledger;
  const nlohmann::json request = {{"layouts", nlohmann::json::array()}, {"pairs", nlohmann::json::array()}};
  const auto answer = CoreBridge::tolerated<LayoutFixKeyClassesAnswer>(
      kolvi_layout_fix_key_classes, request, "kolvi_layout_fix_key_classes", ledger);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->classes().typoLanguages,
            (std::vector<std::string>{"en", "ru", "uk", "de", "es", "fr", "it"}));
}

TEST(LayoutFixCoreKeyClasses, ClassesTheKeysOfThePairedLayouts) {
  const auto classes =
      LayoutFixCore().keyClasses(test::usAndRu(), {"en-ru"}, AutoKeyboardSettings::LookBack::words(2));
  ASSERT_TRUE(classes);
  EXPECT_TRUE(classes->boundary.contains("49"));     // space in both
  EXPECT_TRUE(classes->ambiguous.contains("33"));    // "[" and "х"
  EXPECT_FALSE(classes->boundary.contains("12"));    // a letter in both
  EXPECT_FALSE(classes->ambiguous.contains("12"));
  EXPECT_EQ(classes->historyLimit, 2);
}

TEST(LayoutFixCoreKeyClasses, TheSentenceLookBackGivesTheLongHistory) {
  const auto classes = LayoutFixCore().keyClasses({}, {}, AutoKeyboardSettings::LookBack::sentence());
  ASSERT_TRUE(classes);
  EXPECT_EQ(classes->historyLimit, 15);
  EXPECT_EQ(classes->typoLanguages.size(), 7u);
}

TEST(LayoutFixCoreKeyClasses, AnUnreadablePairIsARefusalCountedAtItsDoor) {
  const auto before = RefusalLedger::shared().count("kolvi_layout_fix_key_classes");
  EXPECT_EQ(LayoutFixCore().keyClasses(test::usAndRu(), {"en-en"}, AutoKeyboardSettings::LookBack::sentence()),
            std::nullopt);
  EXPECT_EQ(RefusalLedger::shared().count("kolvi_layout_fix_key_classes"), before + 1);
}

}  // namespace
}  // namespace zandurex
