#include "scheduling/RecognitionAdmission.h"

#include <gtest/gtest.h>

namespace zandurex::test {
namespace {

TEST(RecognitionAdmission, ReleaseAtZeroStaysAtZero) {
  RecognitionAdmission gate;
  gate.releaseFinal();
  EXPECT_EQ(gate.finalClaims(), 0);
  gate.claimFinal();
  EXPECT_EQ(gate.finalClaims(), 1);
}

TEST(RecognitionAdmission, OneDraftAtATimeAndNoneWhileAFinalIsClaimed) {
  RecognitionAdmission gate;
  EXPECT_TRUE(gate.tryClaimDraft());
  EXPECT_FALSE(gate.tryClaimDraft());
  gate.releaseDraft();
  gate.claimFinal();
  EXPECT_FALSE(gate.tryClaimDraft());
  gate.releaseFinal();
  EXPECT_TRUE(gate.tryClaimDraft());
}

}  // namespace
}  // namespace zandurex::test
