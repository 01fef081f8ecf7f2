#include <gtest/gtest.h>

#include "accessibility/FocusFailure.h"

namespace zandurex {
namespace {

struct FailureRow {
  std::string name;
  FocusFailure failure;
  std::string line;
};

void PrintTo(const FailureRow& row, std::ostream* out) { *out << row.name; }

class FocusFailureLine : public testing::TestWithParam<FailureRow> {};

TEST_P(FocusFailureLine, SaysWhereTheSearchStopped) { EXPECT_EQ(journalLine(GetParam().failure), GetParam().line); }

const FailureRow kRows[] = {
    {"NothingFrontmost",
     {std::nullopt, true, "событий фокуса не было", "нет активного окна", true, std::nullopt},
     "CaretLocator: элемент фокуса не найден в «?» — доступ разрешён=true, прямой запрос=событий фокуса не было, "
     "сфокусированное приложение=нет активного окна (запасной путь через NSWorkspace), фокус внутри него=—"},
    {"FrontmostNotOnTheBus",
     {"Gedit", false, "элемент потерял фокус", "нет активного окна", true, "приложения нет на шине"},
     "CaretLocator: элемент фокуса не найден в «Gedit» — доступ разрешён=false, прямой запрос=элемент потерял фокус, "
     "сфокусированное приложение=нет активного окна (запасной путь через NSWorkspace), "
     "фокус внутри него=приложения нет на шине"},
    {"ActiveApplicationWithoutFocus",
     {"Gedit", true, "событий фокуса не было", "найдено", false, "не найден"},
     "CaretLocator: элемент фокуса не найден в «Gedit» — доступ разрешён=true, прямой запрос=событий фокуса не было, "
     "сфокусированное приложение=найдено, фокус внутри него=не найден"},
};

INSTANTIATE_TEST_SUITE_P(FocusFailure, FocusFailureLine, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
