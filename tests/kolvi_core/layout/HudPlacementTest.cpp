// Where the HUD goes: its origin on the active screen and the screen itself.
#include <gtest/gtest.h>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

struct Row {
  std::string name;
  std::string request;
  std::optional<std::string> answer;  // nothing: NULL
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name << ": " << row.request; }

#define SCREEN R"("activeScreen":{"x":0,"y":0,"width":1000,"height":800},"width":200,"height":50,"bottomMargin":40)"

class HudOrigin : public testing::TestWithParam<Row> {};

TEST_P(HudOrigin, Placed) { EXPECT_EQ(test::call(kolvi_hud_origin, GetParam().request.c_str()), GetParam().answer); }

const Row kOriginRows[] = {
    {"DefaultCentredAboveMargin", "{" SCREEN "}", R"({"x":400.0,"y":40.0})"},
    {"SavedNullIsDefault", "{" SCREEN R"(,"saved":null})", R"({"x":400.0,"y":40.0})"},
    {"SavedOverlappingIsClampedInside", "{" SCREEN R"(,"saved":{"x":900,"y":100,"width":200,"height":50}})",
     R"({"x":800.0,"y":100.0})"},
    {"SavedTouchingRightEdgeIsDefault", "{" SCREEN R"(,"saved":{"x":1000,"y":100,"width":200,"height":50}})",
     R"({"x":400.0,"y":40.0})"},
    {"SavedTouchingBottomEdgeIsDefault", "{" SCREEN R"(,"saved":{"x":100,"y":-50,"width":1,"height":1}})",
     R"({"x":400.0,"y":40.0})"},
    {"SavedFarAwayIsDefault", "{" SCREEN R"(,"saved":{"x":-3000,"y":-2000,"width":200,"height":50}})",
     R"({"x":400.0,"y":40.0})"},
    {"SavedInsideKept", "{" SCREEN R"(,"saved":{"x":10.5,"y":700,"width":0,"height":0}})", R"({"x":10.5,"y":700.0})"},
    {"WiderThanScreenStartsLeft", R"({"activeScreen":{"x":0,"y":0,"width":1000,"height":800},"width":1200,"height":50,"bottomMargin":40})",
     R"({"x":0.0,"y":40.0})"},
    {"MarginAboveTopClamped", R"({"activeScreen":{"x":0,"y":100,"width":1000,"height":800},"width":200,"height":50,"bottomMargin":900})",
     R"({"x":400.0,"y":850.0})"},
    {"IncompleteSavedRefused", "{" SCREEN R"(,"saved":{"x":1,"y":2}})", std::nullopt},
    {"IncompleteScreenRefused", R"({"activeScreen":{"x":0,"y":0,"width":1000},"width":200,"height":50,"bottomMargin":40})",
     std::nullopt},
    {"MarginMissingRefused", R"({"activeScreen":{"x":0,"y":0,"width":1000,"height":800},"width":200,"height":50})",
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Layout, HudOrigin, testing::ValuesIn(kOriginRows), [](const auto& info) { return info.param.name; });

#define TWO_SCREENS R"("screens":[{"x":0,"y":0,"width":1000,"height":800},{"x":1000,"y":0,"width":800,"height":600}])"

class HudScreenIndex : public testing::TestWithParam<Row> {};

TEST_P(HudScreenIndex, Chosen) {
  EXPECT_EQ(test::call(kolvi_hud_screen_index, GetParam().request.c_str()), GetParam().answer);
}

const Row kIndexRows[] = {
    {"LeftEdgeBelongsToScreen", R"({"point":{"x":1000,"y":10},)" TWO_SCREENS "}", R"({"index":1})"},
    {"JustInsideFirst", R"({"point":{"x":999.5,"y":10},)" TWO_SCREENS "}", R"({"index":0})"},
    {"TopEdgeOutside", R"({"point":{"x":1200,"y":600},)" TWO_SCREENS "}", R"({"index":null})"},
    {"FallbackUsed", R"({"point":{"x":-5,"y":0},"fallbackIndex":0,)" TWO_SCREENS "}", R"({"index":0})"},
    {"FallbackOutOfRange", R"({"point":{"x":-5,"y":0},"fallbackIndex":2,)" TWO_SCREENS "}", R"({"index":null})"},
    {"NegativeFallback", R"({"point":{"x":-5,"y":0},"fallbackIndex":-1,)" TWO_SCREENS "}", R"({"index":null})"},
    {"BadScreenAfterMatchUnnoticed", R"({"point":{"x":1,"y":1},"screens":[{"x":0,"y":0,"width":10,"height":10},{}]})",
     R"({"index":0})"},
    {"BadScreenBeforeMatchRefused", R"({"point":{"x":1,"y":1},"screens":[{"x":5},{"x":0,"y":0,"width":10,"height":10}]})",
     std::nullopt},
    {"FallbackStringRefused", R"({"point":{"x":1,"y":1},"fallbackIndex":"0",)" TWO_SCREENS "}", std::nullopt},
    {"FallbackFractionRefused", R"({"point":{"x":1,"y":1},"fallbackIndex":1.0,)" TWO_SCREENS "}", std::nullopt},
    {"PointWithoutYRefused", R"({"point":{"x":1},)" TWO_SCREENS "}", std::nullopt},
    {"ScreensMissingRefused", R"({"point":{"x":1,"y":1}})", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Layout, HudScreenIndex, testing::ValuesIn(kIndexRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kolvi
