#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QSlider>
#include <QToolButton>

#include "ChildProcess.h"
#include "HUD/DictationHUDPanel.h"
#include "HUD/HUDFrameBinding.h"
#include "HUD/HUDIndicatorSlot.h"
#include "HUD/HUDLevelIndicatorView.h"
#include "HUD/MarqueeLabel.h"
#include "HUDTestApplication.h"
#include "X11Session.h"
#include "concurrency/Clocks.h"
#include "concurrency/QtMainQueue.h"
#include "settings/AppearanceStore.h"
#include "settings/InMemoryUserDefaults.h"
#include "settings/UserDefaultsStorage.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

class DictationHUDPanelTest : public testing::Test {
 protected:
  void SetUp() override {
    ZANDUREX_REQUIRE_X11();
    test::hudApplication();
    queue = std::make_unique<QtMainQueue>();
  }

  std::unique_ptr<DictationHUDPanel> makePanel(HUDPanelMode mode, HUDCallbacks extra = {}) {
    extra.onCancel = [this] { ++cancels; };
    extra.savedHUDFrame = [this] { return saved; };
    extra.onHUDFrameChange = [this](const SubtitleFrame& frame) { saved = frame; };
    auto panel = std::make_unique<DictationHUDPanel>(mode, *queue, std::move(extra));
    // The test display has no window manager: the pointer decides.
    panel->focusedWindowFrame = [] { return std::optional<HUDRect>(); };
    panel->reducesMotion = [] { return false; };
    return panel;
  }

  QRect screenRect() const { return QGuiApplication::primaryScreen()->geometry(); }

  std::unique_ptr<QtMainQueue> queue;
  std::optional<SubtitleFrame> saved;
  int cancels = 0;
};

TEST_F(DictationHUDPanelTest, AppearsAtOnceWhenListeningStartsBeforeThePatience) {
  auto panel = makePanel(HUDPanelMode::dictation);
  panel->showWhenListening("hud.listening", HUDSessionMode::plain, 500ms);
  test::runEventsFor(100ms);
  EXPECT_FALSE(panel->isVisible()) << "shown before the microphone delivered sound";
  panel->markListening();
  ASSERT_TRUE(test::runEventsUntil([&] { return panel->isVisible(); }, 2s));
  EXPECT_EQ(panel->displayedStatusKey(), "hud.listening");
  EXPECT_FALSE(panel->indicatorSlot().spinnerVisible());
  EXPECT_TRUE(panel->indicatorSlot().pulsing());
}

TEST_F(DictationHUDPanelTest, PatienceRunningOutShowsPreparingUntilTheFirstSound) {
  auto panel = makePanel(HUDPanelMode::dictation);
  const auto start = std::chrono::steady_clock::now();
  panel->showWhenListening("hud.listeningTranslated", HUDSessionMode::translated, 500ms);
  ASSERT_TRUE(test::runEventsUntil([&] { return panel->isVisible(); }, 5s));
  EXPECT_GE(std::chrono::steady_clock::now() - start, 500ms);
  EXPECT_EQ(panel->displayedStatusKey(), "hud.preparing");
  EXPECT_TRUE(panel->indicatorSlot().spinnerVisible());
  panel->markListening();
  EXPECT_EQ(panel->displayedStatusKey(), "hud.listeningTranslated");
  EXPECT_FALSE(panel->indicatorSlot().spinnerVisible());
  EXPECT_TRUE(panel->indicatorSlot().pulsing());
}

TEST_F(DictationHUDPanelTest, ShowingDoesNotTakeTheKeyboardFromAGtkField) {
  test::ChildProcess field(ZANDUREX_SOURCE_DIR "/tests/Zandurex/HUD/gtk_field.py");
  std::string log;
  ASSERT_TRUE(
      test::runEventsUntil([&] { return (log = field.standardError()).find("ready ") != std::string::npos; }, 15s))
      << log;
  test::X11Session session;
  const test::WindowId before = session.inputFocus();

  auto panel = makePanel(HUDPanelMode::dictation);
  panel->show("hud.listening", HUDSessionMode::plain);
  ASSERT_TRUE(test::runEventsUntil([&] { return panel->isVisible(); }, 2s));
  test::runEventsFor(300ms);
  EXPECT_EQ(session.inputFocus(), before);
  session.tapKey("a");
  EXPECT_TRUE(test::runEventsUntil([&] { return field.standardError().find("text:a") != std::string::npos; }, 5s))
      << "the key did not reach the field: " << field.standardError();
}

TEST_F(DictationHUDPanelTest, LevelsFollowAtMostOncePerInterval) {
  auto panel = makePanel(HUDPanelMode::dictation);
  panel->show("hud.listening", HUDSessionMode::plain);
  ASSERT_TRUE(test::runEventsUntil([&] { return panel->isVisible(); }, 2s));
  // Later than the zero level that show applied.
  const double t = Clocks::monotonicSeconds() + 1;
  panel->updateLevel(0.5, {}, std::nullopt, t);
  panel->updateLevel(0.9, {0.3, 0.4}, 200, t + 0.02);
  EXPECT_EQ(panel->levelIndicator().level(), 0.5) << "a sample 0.02 s after the last was applied";
  panel->updateLevel(0.9, {}, std::nullopt, t + 0.034);
  EXPECT_EQ(panel->levelIndicator().level(), 0.9);
}

struct PlacementRow {
  std::string name;
  std::optional<SubtitleFrame> saved;
  // Expected top-left corner on the 1280×800 test screen, from its size.
  std::function<QPoint(QSize panel, QRect screen)> topLeft;
};

const PlacementRow kPlacementRows[] = {
    {"NoSavedFrameCentresAboveTheBottom", std::nullopt,
     [](QSize panel, QRect screen) {
       return QPoint((screen.width() - panel.width()) / 2, screen.height() - 24 - panel.height());
     }},
    {"SavedFrameIsFlippedToTheDesktop", SubtitleFrame{100, 500, 0, 36},
     [](QSize panel, QRect screen) { return QPoint(100, screen.height() - 500 - panel.height()); }},
    {"SavedFrameOffScreenIsIgnored", SubtitleFrame{-4000, 500, 0, 36},
     [](QSize panel, QRect screen) {
       return QPoint((screen.width() - panel.width()) / 2, screen.height() - 24 - panel.height());
     }},
};

class Placement : public DictationHUDPanelTest, public testing::WithParamInterface<PlacementRow> {};

TEST_P(Placement, PutsThePanelOnTheScreen) {
  saved = GetParam().saved;
  auto panel = makePanel(HUDPanelMode::dictation);
  panel->show("hud.listening", HUDSessionMode::plain);
  ASSERT_TRUE(test::runEventsUntil([&] { return panel->isVisible(); }, 2s));
  const QPoint expected = GetParam().topLeft(panel->size(), screenRect());
  EXPECT_NEAR(panel->x(), expected.x(), 1);
  EXPECT_NEAR(panel->y(), expected.y(), 1);
}

INSTANTIATE_TEST_SUITE_P(DictationHUDPanel, Placement, testing::ValuesIn(kPlacementRows),
                         [](const auto& info) { return info.param.name; });

// The row as drawn: dot, status, level and close from left to right on one
// line, on a dark backdrop, with the red dot and the white level visible.
TEST_F(DictationHUDPanelTest, ScreenshotHasTheIntendedLayout) {
  auto panel = makePanel(HUDPanelMode::dictation);
  HUDAppearance look;
  look.showsModeButton = false;
  look.showsTermPreset = false;
  panel->applyAppearance(look);
  panel->show("hud.listening", HUDSessionMode::plain);
  ASSERT_TRUE(test::runEventsUntil([&] { return panel->isVisible(); }, 2s));
  panel->updateLevel(1.0, {}, std::nullopt, Clocks::monotonicSeconds() + 1);
  test::runEventsFor(200ms);
  ASSERT_EQ(panel->visibleControlGroups(), (std::vector{HUDControlGroup::indicator, HUDControlGroup::status,
                                                        HUDControlGroup::level, HUDControlGroup::close}));

  const QImage shot = panel->grab().toImage();
  const auto regionOf = [&](const QWidget& child) {
    return QRect(child.mapTo(panel.get(), QPoint(0, 0)), child.size());
  };
  const QRect dot = regionOf(panel->indicatorSlot());
  const QRect status = regionOf(panel->statusLabel());
  const QRect level = regionOf(panel->levelIndicator());
  const QRect closeRect = regionOf(panel->closeButton());
  EXPECT_LT(dot.right(), status.left());
  EXPECT_LT(status.right(), level.left());
  EXPECT_LT(level.right(), closeRect.left());
  for (const QRect& part : {dot, status, level, closeRect}) {
    EXPECT_TRUE(panel->rect().contains(part)) << "a control leaves the panel";
    EXPECT_NEAR(part.center().y(), panel->rect().center().y(), 1) << "a control is off the row's middle";
  }
  const auto count = [&](const QRect& area, auto test) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += test(QColor(shot.pixel(x, y)));
    return n;
  };
  EXPECT_GT(count(dot, [](QColor c) { return c.red() > 150 && c.green() < 120; }), 10) << "no red dot";
  EXPECT_GT(count(level, [](QColor c) { return c.lightness() > 200; }), 40) << "no full level";
  const QRect middleGap(status.right() + 1, panel->height() / 2, std::max(level.left() - status.right() - 1, 1), 1);
  EXPECT_GT(count(middleGap, [](QColor c) { return c.alpha() > 150 && c.lightness() < 60; }), 0) << "no dark backdrop";
  EXPECT_EQ(qAlpha(shot.pixel(0, 0)), 0) << "the corner is not rounded";
}

TEST_F(DictationHUDPanelTest, DraggedPanelSavesItsBottomLeftOrigin) {
  auto panel = makePanel(HUDPanelMode::dictation);
  panel->show("hud.listening", HUDSessionMode::plain);
  ASSERT_TRUE(test::runEventsUntil([&] { return panel->isVisible(); }, 2s));
  test::X11Session session;
  // Inside the padding, past the edge zone: the backdrop moves the panel.
  const QPoint grip = panel->mapToGlobal(QPoint(9, panel->height() / 2));
  session.drag({grip.x(), grip.y()}, {grip.x() - 50, grip.y() - 100});
  ASSERT_TRUE(test::runEventsUntil([&] { return saved.has_value(); }, 3s));
  EXPECT_NEAR(saved->x, panel->x(), 1);
  EXPECT_NEAR(saved->y, screenRect().height() - panel->y() - panel->height(), 1);
  EXPECT_EQ(saved->width, 0);
}

// The drag lands in the preferences under "hudPanelFrame", and the next
// panel, the secretary's, comes up where the user left the first.
TEST_F(DictationHUDPanelTest, DraggedPlaceIsSharedThroughThePreferences) {
  auto defaults = std::make_shared<InMemoryUserDefaults>();
  AppearanceStore store(std::make_shared<UserDefaultsStorage>(defaults), false);
  HUDCallbacks callbacks;
  callbacks.onCancel = [] {};
  bindSavedFrame(callbacks, store);
  DictationHUDPanel dictation(HUDPanelMode::dictation, *queue, callbacks);
  dictation.focusedWindowFrame = [] { return std::optional<HUDRect>(); };
  dictation.show("hud.listening", HUDSessionMode::plain);
  ASSERT_TRUE(test::runEventsUntil([&] { return dictation.isVisible(); }, 2s));
  test::X11Session session;
  const QPoint grip = dictation.mapToGlobal(QPoint(9, dictation.height() / 2));
  session.drag({grip.x(), grip.y()}, {grip.x() - 200, grip.y() - 300});
  ASSERT_TRUE(test::runEventsUntil([&] { return defaults->value("hudPanelFrame").has_value(); }, 3s));
  const QPoint left = dictation.pos();
  dictation.hide();

  DictationHUDPanel secretary(HUDPanelMode::secretary, *queue, callbacks);
  secretary.focusedWindowFrame = [] { return std::optional<HUDRect>(); };
  secretary.show("hud.listeningSecretary", HUDSessionMode::plain);
  ASSERT_TRUE(test::runEventsUntil([&] { return secretary.isVisible(); }, 2s));
  EXPECT_NEAR(secretary.x(), left.x(), 1);
  EXPECT_NEAR(secretary.y() + secretary.height(), left.y() + dictation.height(), 1) << "bottom edges differ";
}

TEST_F(DictationHUDPanelTest, EdgeDragWidensAndDoubleClickReturnsToTheAutomaticWidth) {
  auto panel = makePanel(HUDPanelMode::dictation);
  panel->show("hud.listening", HUDSessionMode::plain);
  ASSERT_TRUE(test::runEventsUntil([&] { return panel->isVisible(); }, 2s));
  const QRect natural = panel->geometry();
  test::X11Session session;
  const QPoint rightEdge = panel->mapToGlobal(QPoint(panel->width() - 3, panel->height() / 2));
  session.drag({rightEdge.x(), rightEdge.y()}, {rightEdge.x() + 100, rightEdge.y()});
  ASSERT_TRUE(test::runEventsUntil([&] { return saved.has_value(); }, 3s));
  EXPECT_NEAR(panel->width(), natural.width() + 100, 1);
  EXPECT_EQ(panel->x(), natural.x()) << "the left edge moved";
  EXPECT_NEAR(saved->width, panel->width(), 1);

  saved.reset();
  const QPoint leftEdge = panel->mapToGlobal(QPoint(2, panel->height() / 2));
  session.click({leftEdge.x(), leftEdge.y()}, 1);
  session.click({leftEdge.x(), leftEdge.y()}, 1);
  ASSERT_TRUE(test::runEventsUntil([&] { return saved && saved->width == 0; }, 3s));
  EXPECT_NEAR(panel->width(), natural.width(), 1);
}

TEST_F(DictationHUDPanelTest, SecretaryPauseSliderReportsSnappedSeconds) {
  std::vector<double> reported;
  HUDCallbacks callbacks;
  callbacks.currentPauseThreshold = [] { return 0.1; };
  callbacks.onPauseThresholdChange = [&](double seconds) { reported.push_back(seconds); };
  auto panel = makePanel(HUDPanelMode::secretary, callbacks);
  ASSERT_NE(panel->pauseSlider(), nullptr);
  EXPECT_EQ(panel->pauseSlider()->value(), 4) << "a stored 0.1 puts the slider at 0.2";
  panel->pauseSlider()->setValue(15);
  panel->pauseSlider()->setValue(panel->pauseSlider()->maximum());
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_NEAR(reported[0], 0.75, 1e-9);
  EXPECT_NEAR(reported[1], 2.0, 1e-9);
}

}  // namespace
}  // namespace zandurex
