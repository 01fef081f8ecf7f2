// Shortcut texts on every platform, and the vocabulary the label accepts.
#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct Row {
  std::string name;
  std::string request;
  std::optional<std::string> label;  // nothing: NULL
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name << ": " << row.request; }

class ShortcutLabel : public testing::TestWithParam<Row> {};

TEST_P(ShortcutLabel, Written) {
  const auto answer = test::call(kolvi_shortcut_label, GetParam().request.c_str());
  if (!GetParam().label) {
    EXPECT_EQ(answer, std::nullopt);
    return;
  }
  EXPECT_EQ(answer, R"({"label":")" + *GetParam().label + R"("})");
}

const Row kRows[] = {
    {"MacSymbolsInFixedOrder", R"({"keys":["k","command","shift","control","option"],"platform":"mac"})", "⌃⌥⇧⌘K"},
    {"MacSpelled", R"({"keys":["k","command","shift","control","option"],"platform":"mac","style":"spelled"})",
     "⌃ + ⌥ + ⇧ + ⌘ + K"},
    {"WindowsWritesCommandAsCtrl", R"({"keys":["k","command","shift","control","option"],"platform":"windows"})",
     "Ctrl+Alt+Shift+Ctrl+K"},
    {"LinuxKeepsCommandApart", R"({"keys":["k","command","shift","control","option"],"platform":"linux"})",
     "Ctrl+Alt+Shift+Super+K"},
    {"LinuxSpelled", R"({"keys":["command","v"],"platform":"linux","style":"spelled"})", "Super + V"},
    {"FunctionKeyWindows", R"({"keys":["shift","f5"],"platform":"windows"})", "Shift+F5"},
    {"FunctionKeyMac", R"({"keys":["shift","f5"],"platform":"mac"})", "⇧F5"},
    {"FunctionKeyWithSign", R"({"keys":["f+24"],"platform":"linux"})", "F24"},
    {"SpaceAlone", R"({"keys":["space"],"platform":"mac"})", "Space"},
    {"EscapeAlone", R"({"keys":["escape"],"platform":"windows"})", "Esc"},
    {"EnterOnMac", R"({"keys":["enter"],"platform":"mac"})", "⏎"},
    {"RepeatedModifierOnce", R"({"keys":["control","control","a"],"platform":"mac"})", "⌃A"},
    {"RepeatedKeyKept", R"({"keys":["a","a"],"platform":"mac"})", "AA"},
    {"ModifiersAlone", R"({"keys":["option","command"],"platform":"mac"})", "⌥⌘"},
    {"WinOnWindows", R"({"keys":["win","d"],"platform":"windows"})", "Win+D"},
    {"AccentedLetterUpperCased", R"({"keys":["é"],"platform":"mac"})", "É"},
    {"FullUpperCasing", R"({"keys":["ß"],"platform":"linux"})", "SS"},
    {"DigitKept", R"({"keys":["control","7"],"platform":"windows","style":"dense"})", "Ctrl+7"},
    {"WinOnMacRefused", R"({"keys":["win","d"],"platform":"mac"})", std::nullopt},
    {"WinOnLinuxRefused", R"({"keys":["win","d"],"platform":"linux"})", std::nullopt},
    {"KeyPartRefused", R"({"keys":["key"],"platform":"windows"})", std::nullopt},
    {"F25Refused", R"({"keys":["f25"],"platform":"mac"})", std::nullopt},
    {"F0Refused", R"({"keys":["f0"],"platform":"mac"})", std::nullopt},
    {"LeadingZeroRefused", R"({"keys":["f05"],"platform":"mac"})", std::nullopt},
    {"WordRefused", R"({"keys":["tab"],"platform":"mac"})", std::nullopt},
    {"PunctuationRefused", R"({"keys":["-"],"platform":"mac"})", std::nullopt},
    {"EmptyNameRefused", R"({"keys":[""],"platform":"mac"})", std::nullopt},
    {"EmptyKeysRefused", R"({"keys":[],"platform":"mac"})", std::nullopt},
    {"NonStringKeyRefused", R"({"keys":["a",1],"platform":"mac"})", std::nullopt},
    {"UnknownPlatformRefused", R"({"keys":["a"],"platform":"Mac"})", std::nullopt},
    {"UnknownStyleRefused", R"({"keys":["a"],"platform":"mac","style":"long"})", std::nullopt},
    {"MissingPlatformRefused", R"({"keys":["a"]})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, ShortcutLabel, testing::ValuesIn(kRows), [](const auto& info) { return info.param.name; });

TEST(ShortcutParts, ConstantTable) {
  EXPECT_EQ(test::call_constant(kolvi_shortcut_parts),
            R"({"keys":["enter","escape","space","f1","f2","f3","f4","f5","f6","f7","f8","f9","f10","f11","f12",)"
            R"("f13","f14","f15","f16","f17","f18","f19","f20","f21","f22","f23","f24"],)"
            R"("modifiers":["control","option","shift","command"],)"
            R"("platformModifiers":{"linux":["control","option","shift","command"],)"
            R"("mac":["control","option","shift","command"],"windows":["control","option","shift","command","win"]}})");
}

TEST(KeySystems, ConstantTable) {
  EXPECT_EQ(test::call_constant(kolvi_key_systems),
            R"({"keyNames":["space","v","p","s","t","d","m"],"systems":["macos","windows","linux"]})");
}

}  // namespace
}  // namespace kolvi
