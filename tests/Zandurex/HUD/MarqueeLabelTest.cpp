#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <optional>

#include "HUD/MarqueeLabel.h"
#include "HUDTestApplication.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using MarqueeRule::Layout;

class MarqueeLabelTest : public testing::Test {
 protected:
  void SetUp() override {
    ZANDUREX_REQUIRE_X11();
    test::hudApplication();
    label.emplace();
    label->resize(60, 20);
    label->show();
  }
  // Made in SetUp: a widget needs the application, which needs the display.
  std::optional<MarqueeLabel> label;
  const QString longText = "a status text far too long for its slot";
};

TEST_F(MarqueeLabelTest, LongTextScrollsAfterThePauseAndKeepsScrolling) {
  label->present(longText, 60, false);
  EXPECT_EQ(label->layoutKind(), Layout::run);
  EXPECT_TRUE(test::runEventsUntil([&] { return label->scrolled() > 0; }, 5s));
  const double before = label->scrolled();
  label->present(longText, 60, false);
  EXPECT_GE(label->scrolled(), before) << "the same text restarted the scroll";
}

TEST_F(MarqueeLabelTest, ReducedMotionWrapsOntoAtMostThreeLines) {
  label->present(longText + " " + longText + " " + longText, 60, true);
  EXPECT_EQ(label->layoutKind(), Layout::wrap);
  const int line = int(std::ceil(QFontMetricsF(label->font()).height()));
  EXPECT_EQ(label->sizeHint().height(), 3 * line);
  test::runEventsFor(1200ms);
  EXPECT_EQ(label->scrolled(), 0);
}

TEST_F(MarqueeLabelTest, RunningTextIsJoinedOnOneLine) {
  label->present("one\n\ntwo", 10, false);
  EXPECT_EQ(label->text(), "one two");
  label->present("one\n\ntwo", 10, true);
  EXPECT_EQ(label->text(), "one\n\ntwo");
}

TEST_F(MarqueeLabelTest, FittingTextStands) {
  label->present("ok", 60, false);
  EXPECT_EQ(label->layoutKind(), Layout::stand);
  EXPECT_EQ(label->sizeHint().width(), 60);
}

}  // namespace
}  // namespace zandurex
