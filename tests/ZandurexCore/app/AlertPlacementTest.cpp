#include <gtest/gtest.h>

#include "app/AlertPlacement.h"

namespace zandurex {
namespace {

struct PlacementRow {
  std::string name;
  double width;
  double height;
  HUDRect rect;
  HUDPoint expected;
};

class CenteredOrigin : public testing::TestWithParam<PlacementRow> {};

TEST_P(CenteredOrigin, RoundsHalvesAwayFromZero) {
  const auto origin = AlertPlacement::centeredOrigin(GetParam().width, GetParam().height, GetParam().rect);
  EXPECT_EQ(origin.x, GetParam().expected.x);
  EXPECT_EQ(origin.y, GetParam().expected.y);
}

const PlacementRow kPlacementRows[] = {
    {"HalfPointUpwards", 400, 200, {0, 25, 1440, 875}, {520, 363}},
    {"HalfPointBelowZero", 401, 201, {-1000, -100, 0, 0}, {-1201, -201}},
    {"WiderThanTheFrame", 2000, 100, {0, 0, 1000, 100}, {-500, 0}},
};

INSTANTIATE_TEST_SUITE_P(AlertPlacement, CenteredOrigin, testing::ValuesIn(kPlacementRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
