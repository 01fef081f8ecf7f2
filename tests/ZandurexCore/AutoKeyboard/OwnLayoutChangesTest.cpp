#include "AutoKeyboard/OwnLayoutChanges.h"

#include <gtest/gtest.h>

namespace zandurex {
namespace {

TEST(OwnLayoutChanges, ASwitchIsOwnForOneSecond) {
  OwnLayoutChanges changes;
  changes.expect("xkb:ru", 10);
  EXPECT_FALSE(changes.isOwn("xkb:us", 10.5));
  EXPECT_TRUE(changes.isOwn("xkb:ru", 10.9));
  EXPECT_TRUE(changes.isOwn("xkb:ru", 10.95)) << "every report of the same switch counts";
  EXPECT_FALSE(changes.isOwn("xkb:ru", 11.1));
}

TEST(OwnLayoutChanges, ExpiredEntriesAreForgottenOnTheNextExpectation) {
  OwnLayoutChanges changes;
  changes.expect("xkb:ru", 10);
  changes.expect("xkb:us", 12);
  EXPECT_FALSE(changes.isOwn("xkb:ru", 12));
  EXPECT_TRUE(changes.isOwn("xkb:us", 12));
}

}  // namespace
}  // namespace zandurex
