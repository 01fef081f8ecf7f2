#include <gtest/gtest.h>

#include "insertion/TerminalApplications.h"

namespace zandurex {
namespace {

struct TerminalRow {
  std::string name;
  std::string identifier;
  bool terminal;
};

void PrintTo(const TerminalRow& row, std::ostream* out) { *out << row.name; }

const TerminalRow kTerminalRows[] = {
    {"LxterminalClass", "Lxterminal", true},
    {"GnomeTerminalDesktopId", "org.gnome.Terminal", true},
    {"Konsole", "konsole", true},
    {"TextEditor", "org.gnome.gedit", false},
    {"CaseMatters", "LXTERMINAL", false},
    {"Nothing", "", false},
};

class TerminalApplications : public testing::TestWithParam<TerminalRow> {};

TEST_P(TerminalApplications, FollowTheCoresTable) {
  EXPECT_EQ(isTerminalApplication(GetParam().identifier), GetParam().terminal);
}

INSTANTIATE_TEST_SUITE_P(Insertion, TerminalApplications, testing::ValuesIn(kTerminalRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
