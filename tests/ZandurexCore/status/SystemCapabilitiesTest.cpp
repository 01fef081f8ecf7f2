#include <gtest/gtest.h>

#include "status/OverlayRules.h"
#include "status/SystemCapabilities.h"

namespace zandurex {
namespace {

using P = OverlayPresentation;

struct CapabilityRow {
  std::string name;
  SystemCapabilities capabilities;
  P dictationHUD;
  P subtitles;
};

class Presentations : public testing::TestWithParam<CapabilityRow> {};

TEST_P(Presentations, FollowTheCoreRuleForEverySurface) {
  const auto table = GetParam().capabilities.presentations();
  ASSERT_EQ(table.size(), 11u);
  for (const auto surface : allOverlaySurfaces()) {
    const bool floatingOnly = surface == OverlaySurface::subtitles || surface == OverlaySurface::hoverPanel;
    EXPECT_EQ(table.at(surface), floatingOnly ? GetParam().subtitles : GetParam().dictationHUD) << rawValue(surface);
  }
}

const CapabilityRow kCapabilityRows[] = {
    {"X11FloatsEverything", SystemCapabilities::full, P::floating, P::floating},
    {"ForcedFallback", {true, true, true}, P::ownWindow, P::trayOnly},
    {"WaylandCannotFloat", {false, true, false}, P::ownWindow, P::trayOnly},
    {"NothingAllowed", {false, false, true}, P::trayOnly, P::trayOnly},
};

INSTANTIATE_TEST_SUITE_P(SystemCapabilities, Presentations, testing::ValuesIn(kCapabilityRows),
                         [](const auto& info) { return info.param.name; });

TEST(SystemCapabilitiesTest, UnknownMembersAreSkippedAndMissingSurfacesAreTrayOnly) {
  const auto table = SystemCapabilities::presentationsFromAnswer(
      R"({"dictationHUD":"floating","sparkles":"floating","subtitles":"Floating"})");
  EXPECT_EQ(table, (std::map<OverlaySurface, P>{{OverlaySurface::dictationHUD, P::floating}}));
}

TEST(OverlayRulesTest, SurfaceListsOfTheCore) {
  EXPECT_EQ(OverlayRules::floatingOnly(), (std::set{OverlaySurface::subtitles, OverlaySurface::hoverPanel}));
  EXPECT_EQ(OverlayRules::ordinaryDialogs(),
            (std::set{OverlaySurface::wordLookup, OverlaySurface::promptPopup, OverlaySurface::templatePicker}));
}

}  // namespace
}  // namespace zandurex
