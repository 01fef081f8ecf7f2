#include <gtest/gtest.h>

#include <csignal>

#include "AccessibilityTestSupport.h"
#include "GuiApplication.h"
#include "accessibility/DictationFieldTarget.h"
#include "concurrency/QtMainQueue.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using test::focusedOf;
using test::GtkTextField;
using test::onQueue;

// The frontmost application once it is the started one.
std::optional<FrontmostApplication> frontmostIs(pid_t pid) {
  std::optional<FrontmostApplication> frontmost;
  test::runEventsUntil([&] { return (frontmost = frontmostApplication()) && frontmost->pid == pid; }, 5s);
  return frontmost && frontmost->pid == pid ? frontmost : std::nullopt;
}

DictationFieldTarget captured(AccessibilityQueue& queue, const FrontmostApplication& app, bool readField) {
  QtMainQueue main;
  std::optional<DictationFieldTarget> target;
  DictationFieldTarget::capture(main, queue, app, readField, {}, [&](DictationFieldTarget done) { target = done; });
  EXPECT_TRUE(test::runEventsUntil([&] { return target.has_value(); }, 10s));
  return target.value_or(DictationFieldTarget{app, std::nullopt, nullptr, std::nullopt});
}

class DictationFieldTargetTest : public testing::Test {
 protected:
  void SetUp() override {
    ZANDUREX_REQUIRE_X11();
    ZANDUREX_REQUIRE_ATSPI();
    test::guiApplication();
    field_.emplace(std::vector<std::string>{"entry", "here"});
    ASSERT_TRUE(field_->ready()) << field_->process().standardError();
    ASSERT_TRUE(focusedOf(queue_, field_->process().pid()));
    app_ = frontmostIs(field_->process().pid());
    ASSERT_TRUE(app_);
  }

  AccessibilityQueue queue_;
  std::optional<GtkTextField> field_;
  std::optional<FrontmostApplication> app_;
};

// The field of the press stays current until the focus moves to another
// field of the same window; the window stays current then.
TEST_F(DictationFieldTargetTest, TheCapturedFieldIsCurrentUntilTheFocusMoves) {
  const DictationFieldTarget target = captured(queue_, *app_, true);
  ASSERT_TRUE(target.window);
  ASSERT_TRUE(target.field);
  EXPECT_EQ(target.role, "text");
  EXPECT_TRUE(onQueue(queue_, [&] { return target.isCurrent(queue_); }));

  field_->process().signal(SIGUSR1);
  EXPECT_TRUE(test::runEventsUntil([&] { return !onQueue(queue_, [&] { return target.isCurrent(queue_); }); }, 5s));
  EXPECT_TRUE(onQueue(queue_, [&] { return target.isWindowCurrent(); }));
}

TEST_F(DictationFieldTargetTest, WithoutTheFieldOnlyTheWindowIsRead) {
  const DictationFieldTarget target = captured(queue_, *app_, false);
  EXPECT_TRUE(target.window);
  EXPECT_FALSE(target.field);
  EXPECT_FALSE(onQueue(queue_, [&] { return target.isCurrent(queue_); })) << "no field is never current";
  EXPECT_TRUE(onQueue(queue_, [&] { return target.isWindowCurrent(); }));
}

// Another application in front at the capture: the target holds the
// application only; a relaunched instance (another start time) is never
// current.
TEST_F(DictationFieldTargetTest, AnApplicationNoLongerInFrontOrRelaunchedIsNotCurrent) {
  FrontmostApplication relaunched = *app_;
  relaunched.launchedAt = relaunched.launchedAt.value_or(0) + 1;
  const DictationFieldTarget stale = captured(queue_, relaunched, true);
  EXPECT_FALSE(stale.window);
  EXPECT_FALSE(stale.field);
  EXPECT_FALSE(onQueue(queue_, [&] { return stale.isWindowCurrent(); }));

  const DictationFieldTarget target = captured(queue_, *app_, true);
  GtkTextField other({"entry"});
  ASSERT_TRUE(other.ready());
  ASSERT_TRUE(frontmostIs(other.process().pid()));
  EXPECT_FALSE(onQueue(queue_, [&] { return target.isWindowCurrent(); }));
  EXPECT_FALSE(onQueue(queue_, [&] { return target.isCurrent(queue_); }));
}

}  // namespace
}  // namespace zandurex
