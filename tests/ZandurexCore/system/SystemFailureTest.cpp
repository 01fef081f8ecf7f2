#include <gtest/gtest.h>

#include "system/SystemFailure.h"
#include "system/SystemPermission.h"

namespace zandurex {
namespace {

TEST(SystemPermissionTest, AllCasesInOrderAndExactRawValues) {
  EXPECT_EQ(allSystemPermissions,
            (std::array{SystemPermission::audioCapture, SystemPermission::microphone,
                        SystemPermission::accessibility}));
  for (const auto permission : allSystemPermissions) {
    EXPECT_EQ(systemPermissionFromRaw(rawValue(permission)), permission);
  }
  EXPECT_EQ(systemPermissionFromRaw("Microphone"), std::nullopt);
}

TEST(SystemFailureTest, EqualityComparesCaseAndPayload) {
  EXPECT_NE(SystemFailure::busy("x"), SystemFailure::refused("x"));
  EXPECT_EQ(SystemFailure::notPermitted(SystemPermission::microphone),
            SystemFailure::notPermitted(SystemPermission::microphone));
  EXPECT_NE(SystemFailure::notPermitted(SystemPermission::microphone),
            SystemFailure::notPermitted(SystemPermission::audioCapture));
  EXPECT_STREQ(SystemFailure::notAvailable("нет").what(), "notAvailable(reason: нет)");
}

}  // namespace
}  // namespace zandurex
