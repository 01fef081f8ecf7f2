#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "HUD/HUDLevelIndicatorView.h"
#include "HUD/HUDLevelPicture.h"
#include "HUDTestApplication.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

// Draws the style at full level and glow into a larger transparent image
// and answers whether any pixel lies outside the bounds.
int pixelsOutside(HUDLevelStyle style) {
  constexpr int kMargin = 20;
  const HUDSize base = baseSize(style);
  QImage image(int(base.width) + 2 * kMargin, int(base.height) + 2 * kMargin, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  HUDLevelPicture picture;
  picture.style = style;
  picture.level = 1;
  picture.glow = 1;
  picture.bands = std::vector<double>(12, 1.0);
  picture.history = std::deque<double>(64, 1.0);
  {
    QPainter painter(&image);
    paintLevel(painter, QRectF(kMargin, kMargin, base.width, base.height), picture);
  }
  const QRect inside(kMargin, kMargin, int(base.width), int(base.height));
  int outside = 0;
  int drawn = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) == 0) continue;
      ++drawn;
      outside += !inside.contains(x, y);
    }
  }
  EXPECT_GT(drawn, 0) << "nothing drawn";
  return outside;
}

class LevelStyle : public testing::TestWithParam<HUDLevelStyle> {};

TEST_P(LevelStyle, DrawsWithinItsBounds) { EXPECT_EQ(pixelsOutside(GetParam()), 0); }

INSTANTIATE_TEST_SUITE_P(HUDLevelIndicator, LevelStyle, testing::ValuesIn(kHUDLevelStyles),
                         [](const auto& info) { return std::string(name(info.param)); });

class LevelIndicatorView : public testing::Test {
 protected:
  void SetUp() override {
    ZANDUREX_REQUIRE_X11();
    test::hudApplication();
    view = std::make_unique<HUDLevelIndicatorView>(HUDLevelStyle::wave);
    view->setFixedSize(view->sizeHint());
    view->show();
    ASSERT_TRUE(test::runEventsUntil([&] { return view->isVisible(); }, std::chrono::seconds(5)));
  }
  std::unique_ptr<HUDLevelIndicatorView> view;
};

struct LevelStep {
  double level;
  double shown;
  bool redrawn;
};

struct ViewRow {
  std::string name;
  std::vector<LevelStep> steps;
};

const ViewRow kViewRows[] = {
    {"UnchangedLevelIsNotRedrawn", {{0.5, 0.5, true}, {0.5, 0.5, false}, {0.6, 0.6, true}}},
    {"NonFiniteLevelReadsZero",
     {{0.5, 0.5, true},
      {std::numeric_limits<double>::quiet_NaN(), 0, true},
      {std::numeric_limits<double>::infinity(), 0, false}}},
    {"OutOfRangeLevelsAreClamped", {{7, 1, true}, {1, 1, false}, {-3, 0, true}}},
};

class LevelFeed : public LevelIndicatorView, public testing::WithParamInterface<ViewRow> {};

TEST_P(LevelFeed, ClampsAndSkipsUnchangedSamples) {
  for (const LevelStep& step : GetParam().steps) {
    const int before = view->drawCount();
    view->setLevel(step.level);
    EXPECT_EQ(view->level(), step.shown);
    EXPECT_EQ(view->drawCount() > before, step.redrawn) << "level " << step.level;
  }
}

INSTANTIATE_TEST_SUITE_P(HUDLevelIndicator, LevelFeed, testing::ValuesIn(kViewRows),
                         [](const auto& info) { return info.param.name; });

TEST_F(LevelIndicatorView, SpeechFadeDimsAndReducedMotionJumps) {
  view->setSpeechActive(false);
  EXPECT_TRUE(test::runEventsUntil([&] { return view->speechOpacity() == 0.4; }, std::chrono::seconds(3)));
  view->setReducesMotion(true);
  view->setSpeechActive(true);
  EXPECT_EQ(view->speechOpacity(), 1.0);
}

}  // namespace
}  // namespace zandurex
