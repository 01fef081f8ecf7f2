#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kolvi_core.h"
#include "kolvi_core/support/CoreCall.h"

namespace kolvi {
namespace {

using nlohmann::json;

struct Row {
  std::string name;
  std::string request;
  std::optional<std::string> others;        // presentation of the nine surfaces with a window form
  std::optional<std::string> floatingOnly;  // of "subtitles" and "hoverPanel"
};

class OverlayPresentations : public testing::TestWithParam<Row> {};

TEST_P(OverlayPresentations, PresentsEverySurface) {
  const auto answer = test::call(kolvi_overlay_presentations, GetParam().request.c_str());
  if (!GetParam().others) {
    EXPECT_EQ(answer, std::nullopt);
    return;
  }
  ASSERT_TRUE(answer.has_value());
  const auto presentations = json::parse(*answer);
  const auto surfaces = json::parse(test::call_constant(kolvi_overlay_surfaces))["surfaces"];
  ASSERT_EQ(presentations.size(), surfaces.size());
  for (const auto& surface : surfaces) {
    const bool floatingOnly = surface == "subtitles" || surface == "hoverPanel";
    EXPECT_EQ(presentations[surface.get<std::string>()], floatingOnly ? *GetParam().floatingOnly : *GetParam().others)
        << surface;
  }
}

const Row kRows[] = {
    {"NothingAllowed", "{}", "trayOnly", "trayOnly"},
    {"FloatingWinsOverWindow", R"({"canFloatAboveOtherApps":true,"canShowOrdinaryWindow":false})", "floating",
     "floating"},
    {"ForcedFallbackToWindows", R"({"canFloatAboveOtherApps":true,"forceFallback":true,"canShowOrdinaryWindow":true})",
     "ownWindow", "trayOnly"},
    {"ForcedFallbackWithoutWindows", R"({"canFloatAboveOtherApps":true,"forceFallback":true})", "trayOnly", "trayOnly"},
    {"NullFlagsAreFalse", R"({"canFloatAboveOtherApps":null,"canShowOrdinaryWindow":true})", "ownWindow", "trayOnly"},
    {"FlagAsStringRefused", R"({"forceFallback":"yes"})", std::nullopt, std::nullopt},
    {"ArrayRequestRefused", "[]", std::nullopt, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Core, OverlayPresentations, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.name; });

TEST(OverlaySurfaces, ConstantLists) {
  EXPECT_EQ(test::call_constant(kolvi_overlay_surfaces),
            R"({"floatingOnly":["subtitles","hoverPanel"],"ordinaryDialogs":["wordLookup","promptPopup",)"
            R"("templatePicker"],"presentations":["floating","ownWindow","trayOnly"],"surfaces":["dictationHUD",)"
            R"("subtitles","hoverPanel","pinnedTranslation","meetingOverlay","transcriptionCompact","endCountdown",)"
            R"("meetingSummaryConfirmation","wordLookup","promptPopup","templatePicker"]})");
}

}  // namespace
}  // namespace kolvi
