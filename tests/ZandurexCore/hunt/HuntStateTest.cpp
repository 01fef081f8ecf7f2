#include <gtest/gtest.h>

#include <vector>

#include "hunt/HuntState.h"

namespace zandurex {
namespace {

TEST(HuntStateTest, AnnouncesOnlyLaterChangesOfTheHunter) {
  HuntState hunt;
  hunt.update(HuntMenuState{10, 100, 1, true});  // present before anyone listens
  std::vector<std::optional<HuntMenuState>> heard;
  const auto token = hunt.observeHunter([&](const std::optional<HuntMenuState>& hunter) { heard.push_back(hunter); });

  hunt.update(HuntMenuState{10, 100, 1, true});  // the same hunter again
  hunt.update(HuntMenuState{12, 100, 3, true});
  hunt.update(std::nullopt);  // signed out

  const std::vector<std::optional<HuntMenuState>> expected{HuntMenuState{12, 100, 3, true}, std::nullopt};
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(hunt.menuState(), std::nullopt);
}

}  // namespace
}  // namespace zandurex
