#include <gtest/gtest.h>

#include "AutoKeyboard/LayoutFixConversion.h"
#include "AutoKeyboard/LayoutFixCore.h"
#include "ZandurexCore/AutoKeyboard/StandardLayouts.h"
#include "bridge/RefusalLedger.h"

namespace zandurex {
namespace {

const std::vector<std::string> pairs{"en-ru"};

struct ByLetters {
  std::string text;
  std::optional<std::string> current = std::nullopt;
  bool lastWord = false;
  bool atStart = false;
  std::optional<std::string> rightText = std::nullopt;
};

std::optional<LayoutFixConversion> convert(const ByLetters& request) {
  return LayoutFixCore().convertByLetters(request.text, request.current, pairs, std::nullopt, std::nullopt,
                                          test::usAndRu(), request.lastWord, request.atStart, request.rightText);
}

TEST(LayoutFixCoreConvert, RetypesBetweenNamedLayouts) {
  const LayoutFixCore core;
  EXPECT_EQ(core.convert("ghbdtn", "us", "ru", test::usAndRu()), "привет");
  EXPECT_EQ(core.convert("Руддщ", "ru", "us", test::usAndRu()), "Hello");
}

TEST(LayoutFixCoreConvert, AnUnknownLayoutIsARefusalCountedAtItsDoor) {
  const auto before = RefusalLedger::shared().count("kolvi_layout_fix_convert");
  EXPECT_EQ(LayoutFixCore().convert("ghbdtn", "de", "ru", test::usAndRu()), std::nullopt);
  EXPECT_EQ(RefusalLedger::shared().count("kolvi_layout_fix_convert"), before + 1);
}

TEST(LayoutFixCoreConvertByLetters, FindsTheSourceLayoutFromTheLetters) {
  EXPECT_EQ(convert({"ghbdtn vbh"}), (LayoutFixConversion{"привет мир", "us", "ru", std::nullopt, std::nullopt}));
  EXPECT_EQ(convert({"руддщ"}), (LayoutFixConversion{"hello", "ru", "us", std::nullopt, std::nullopt}));
}

TEST(LayoutFixCoreConvertByLetters, ATextWithoutLettersNeedsTheCurrentLayout) {
  EXPECT_EQ(convert({"123"}), std::nullopt);
  EXPECT_EQ(convert({"123", "us"}), (LayoutFixConversion{"123", "us", "ru", std::nullopt, std::nullopt}));
}

struct LastWordRow {
  std::string name;
  ByLetters request;
  std::optional<LayoutFixConversion> expected;
};

class LastWordTest : public testing::TestWithParam<LastWordRow> {};

TEST_P(LastWordTest, Converts) { EXPECT_EQ(convert(GetParam().request), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Rows, LastWordTest,
    testing::Values(
        LastWordRow{"CaretMayBeInsideAWord", {"hello ghbdtn", std::nullopt, true, false, std::nullopt}, std::nullopt},
        LastWordRow{"CaretBeforeMoreLetters", {"hello ghbdtn", std::nullopt, true, false, "x"}, std::nullopt},
        LastWordRow{"CaretAtTheEndOfTheField",
                    {"hello ghbdtn", std::nullopt, true, false, ""},
                    LayoutFixConversion{"привет", "us", "ru", 6, "ghbdtn"}},
        LastWordRow{"TrailingSpaceIsKept",
                    {"hello ghbdtn ", std::nullopt, true, false, std::nullopt},
                    LayoutFixConversion{"привет ", "us", "ru", 6, "ghbdtn "}},
        LastWordRow{"WordMayGoOnBeforeTheText", {"ghbdtn", std::nullopt, true, false, ""}, std::nullopt},
        LastWordRow{"WordAtTheStartOfTheField",
                    {"ghbdtn", std::nullopt, true, true, ""},
                    LayoutFixConversion{"привет", "us", "ru", 0, "ghbdtn"}},
        LastWordRow{"WordWithoutLetters", {"hello 123 ", "us", true, false, std::nullopt}, std::nullopt},
        LastWordRow{"StartCountsUtf16Units",
                    {"\U0001F600\U0001F600 ghbdtn ", std::nullopt, true, false, std::nullopt},
                    LayoutFixConversion{"привет ", "us", "ru", 5, "ghbdtn "}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
