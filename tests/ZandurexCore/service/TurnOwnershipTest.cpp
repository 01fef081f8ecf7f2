#include <gtest/gtest.h>

#include "service/TurnOwnership.h"

namespace zandurex {
namespace {

TEST(TurnOwnershipTest, OperationThatBeganReleasesItself) {
  TurnOwnership ownership;
  EXPECT_TRUE(ownership.beginOperation());
  EXPECT_FALSE(ownership.abandonUnlessBegun());
}

TEST(TurnOwnershipTest, CallerThatGaveUpFirstReleasesAndTheOperationNeverRuns) {
  TurnOwnership ownership;
  EXPECT_TRUE(ownership.abandonUnlessBegun());
  EXPECT_FALSE(ownership.beginOperation());
}

TEST(TurnOwnershipTest, StoppingTheCapTaskReachesItsToken) {
  TurnOwnership ownership;
  const auto token = ownership.capToken();
  EXPECT_FALSE(token.stop_requested());
  ownership.stopCapTask();
  EXPECT_TRUE(token.stop_requested());
}

}  // namespace
}  // namespace zandurex
