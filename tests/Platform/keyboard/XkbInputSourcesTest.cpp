#include "keyboard/XkbInputSources.h"

#include <gtest/gtest.h>

#include "GuiApplication.h"
#include "QtEventLoop.h"
#include "keyboard/XkbLayoutChanges.h"

#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

// The test session's layouts are us,ru (tools/test-env).
class XkbInputSourcesOnDisplay : public testing::Test {
 protected:
  void TearDown() override { XkbInputSources().select("xkb:us"); }
};

TEST_F(XkbInputSourcesOnDisplay, DescribesTheSessionsLayouts) {
  ZANDUREX_REQUIRE_X11();
  const auto layouts = XkbInputSources().installedLayouts();
  ASSERT_EQ(layouts.size(), 2u);
  EXPECT_EQ(layouts[0].id, "xkb:us");
  EXPECT_EQ(layouts[0].language, "en");
  EXPECT_TRUE(layouts[0].asciiCapable);
  EXPECT_EQ(layouts[0].table.at("5"), "g");
  EXPECT_EQ(layouts[1].id, "xkb:ru");
  EXPECT_EQ(layouts[1].language, "ru");
  EXPECT_FALSE(layouts[1].asciiCapable);
  EXPECT_EQ(layouts[1].table.at("5"), "п");
  EXPECT_EQ(layouts[1].table.at("5s"), "П");
  EXPECT_EQ(XkbInputSources().enabledKeyboardLayoutLanguages(), (std::vector<std::string>{"en", "ru"}));
}

TEST_F(XkbInputSourcesOnDisplay, SelectLocksTheGroupAndReadsItBack) {
  ZANDUREX_REQUIRE_X11();
  std::vector<std::string> announced;
  XkbInputSources sources([&](const std::string& id) { announced.push_back(id); });
  ASSERT_TRUE(sources.select("xkb:ru"));
  EXPECT_EQ(XkbInputSources().currentLayoutID(), "xkb:ru");
  EXPECT_EQ(XkbInputSources().currentGroup(), 1u);
  EXPECT_EQ(sources.currentASCIICapableLayoutID(), "xkb:us");
  EXPECT_TRUE(sources.select("xkb:ru")) << "selecting the current layout still confirms it";
  ASSERT_TRUE(sources.select("xkb:us"));
  EXPECT_EQ(XkbInputSources().currentLayoutID(), "xkb:us");
  EXPECT_EQ(announced, (std::vector<std::string>{"xkb:ru", "xkb:ru", "xkb:us"}));
}

TEST_F(XkbInputSourcesOnDisplay, UnknownLayoutIsRefusedWithoutAnnouncing) {
  ZANDUREX_REQUIRE_X11();
  std::vector<std::string> announced;
  XkbInputSources sources([&](const std::string& id) { announced.push_back(id); });
  EXPECT_FALSE(sources.select("xkb:de"));
  EXPECT_TRUE(announced.empty());
  EXPECT_EQ(sources.currentLayoutID(), "xkb:us");
}

TEST_F(XkbInputSourcesOnDisplay, EveryLayoutChangeIsTold) {
  ZANDUREX_REQUIRE_X11();
  test::guiApplication();
  std::vector<std::optional<std::string>> told;
  const XkbLayoutChanges changes([&](const std::optional<std::string>& id) { told.push_back(id); });
  XkbInputSources sources;
  ASSERT_TRUE(sources.select("xkb:ru"));
  ASSERT_TRUE(test::runEventsUntil([&] { return told.size() == 1; }, std::chrono::seconds(5)));
  EXPECT_EQ(told[0], "xkb:ru");
  ASSERT_TRUE(sources.select("xkb:us"));
  ASSERT_TRUE(test::runEventsUntil([&] { return told.size() == 2; }, std::chrono::seconds(5)));
  EXPECT_EQ(told[1], "xkb:us");
}

}  // namespace
}  // namespace zandurex
