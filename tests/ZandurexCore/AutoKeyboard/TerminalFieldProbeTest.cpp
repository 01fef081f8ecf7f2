#include "AutoKeyboard/TerminalFieldProbe.h"

#include <gtest/gtest.h>

namespace zandurex {
namespace {

struct ProbeRow {
  const char* name;
  TerminalFieldProbe probe;
  bool terminal;
  const char* summary;
};

void PrintTo(const ProbeRow& row, std::ostream* out) { *out << row.name; }

const ProbeRow kRows[] = {
    {"ClassListWhateverTheLabels", {std::vector<std::string>{"xterm-helper-textarea"}, {"Editor"}}, true,
     "classList=yes, description=no, classes=xterm-helper-textarea, label=editor"},
    {"ClassIsAnExactEntry", {std::vector<std::string>{"xterm-helper-textarea-x"}, {}}, false,
     "classList=no, description=no, classes=xterm-helper-textarea-x"},
    {"NumberedTerminalLabel", {std::nullopt, {"Terminal 2"}}, true, "classList=no, description=yes, label=terminal"},
    {"TerminalWithColon", {std::nullopt, {"  terminal: zsh"}}, true, "classList=no, description=yes, label=terminal"},
    {"RussianLabel", {std::nullopt, {"Терминал"}}, true, "classList=no, description=yes, label=терминал"},
    {"PluralIsNoTerminal", {std::nullopt, {"Terminals"}}, false, "classList=no, description=no, label=other"},
    {"LongerWordIsNoTerminal", {std::nullopt, {"terminalka"}}, false, "classList=no, description=no, label=other"},
    {"SecondLabelMatches", {std::nullopt, {"Panel", "TERMINAL"}}, true, "classList=no, description=yes, label=other"},
    {"Unreadable", TerminalFieldProbe::unreadable(), false, "classList=no, description=no, unreadable"},
};

class TerminalProbes : public testing::TestWithParam<ProbeRow> {};

TEST_P(TerminalProbes, DecideAndSummarise) {
  EXPECT_EQ(GetParam().probe.showsTerminal(), GetParam().terminal);
  EXPECT_EQ(GetParam().probe.logSummary(), GetParam().summary);
}

INSTANTIATE_TEST_SUITE_P(TerminalFieldProbe, TerminalProbes, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

TEST(TerminalFieldProbe, SummaryNeverCarriesTheUsersTitle) {
  const TerminalFieldProbe probe{std::nullopt, {"secret-project: zsh"}};
  EXPECT_EQ(probe.logSummary().find("secret"), std::string::npos);
}

TEST(TerminalFallbackApplications, EditorsOnBothPlatformsOnly) {
  EXPECT_TRUE(isTerminalFallbackApplication("com.microsoft.VSCode"));
  EXPECT_TRUE(isTerminalFallbackApplication("code"));
  EXPECT_FALSE(isTerminalFallbackApplication("org.gnome.Terminal"));
  EXPECT_FALSE(isTerminalFallbackApplication("xterm"));
}

}  // namespace
}  // namespace zandurex
