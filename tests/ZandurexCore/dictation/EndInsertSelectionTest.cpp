#include <gtest/gtest.h>

#include "dictation/EndInsertSelection.h"

namespace zandurex {
namespace {

struct EndRow {
  std::string name;
  TextSelection before;
  std::int64_t oldLength;
  std::int64_t inserted;
  std::optional<TextSelection> expected;
};

void PrintTo(const EndRow& row, std::ostream* out) { *out << row.name; }

const EndRow kEndRows[] = {
    {"CaretAtTheEndFollows", {10, 0}, 10, 5, TextSelection{15, 0}},
    {"CaretInTheMiddleStays", {3, 0}, 10, 5, TextSelection{3, 0}},
    {"SelectionAtTheEndStays", {10, 2}, 10, 5, TextSelection{10, 2}},
    {"NegativeValueIsRefused", {-1, 0}, 10, 5, std::nullopt},
};

class EndInsert : public testing::TestWithParam<EndRow> {};

TEST_P(EndInsert, PlacesTheSelection) {
  const EndRow& row = GetParam();
  EXPECT_EQ(selectionAfterEndInsert(row.before, row.oldLength, row.inserted), row.expected);
}

INSTANTIATE_TEST_SUITE_P(EndInsertSelection, EndInsert, testing::ValuesIn(kEndRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
