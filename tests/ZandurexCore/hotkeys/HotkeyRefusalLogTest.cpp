#include <gtest/gtest.h>

#include "hotkeys/HotkeyRefusalLog.h"

namespace zandurex {
namespace {

TEST(HotkeyRefusalLogTest, LaterRefusalOfAnActionTakesTheEarliersPlace) {
  HotkeyRefusalLog log;
  log.record({"meeting", "Shift+Super+M", SystemFailure::refused("taken")});
  log.record({"pasteLast", "Ctrl+Super+V", SystemFailure::refused("taken")});
  log.record({"meeting", "Alt+M", SystemFailure::busy("grab")});
  ASSERT_EQ(log.refusals().size(), 2u);
  EXPECT_EQ(log.refusals()[0].combo, "Alt+M");
  log.clear("meeting");
  ASSERT_EQ(log.refusals().size(), 1u);
  EXPECT_EQ(log.refusals()[0].actionKey, "pasteLast");
  log.clearAll();
  EXPECT_TRUE(log.isEmpty());
}

}  // namespace
}  // namespace zandurex
