#include <gtest/gtest.h>

#include <csignal>

#include "AccessibilityTestSupport.h"
#include "GuiApplication.h"
#include "accessibility/AccessibilityQueue.h"
#include "accessibility/LiveSecretaryProbes.h"
#include "dictation/SecretaryPieceWriter.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using Kind = SecretaryWritePlan::Kind;

// Hands-free pieces written into a real GTK field over the accessibility
// bus, the way the controller does between recognitions.
class SecretaryField : public testing::Test {
 protected:
  void SetUp() override {
    ZANDUREX_REQUIRE_X11();
    ZANDUREX_REQUIRE_ATSPI();
    test::guiApplication();
    app_.emplace(std::vector<std::string>{"entry", "Notes:", "2"});
    ASSERT_TRUE(app_->ready()) << app_->process().standardError();
    const auto focused = test::focusedOf(queue_, app_->process().pid());
    ASSERT_TRUE(focused) << "the focused field was not found";
    tracker_ = test::onQueue(queue_, [&] { return SecretaryTargetTracker::startingFrom(*focused, liveSecretaryProbes(queue_)); });
    ASSERT_TRUE(tracker_);
  }

  // One piece, booked as the controller books it.
  Kind write(const std::string& text) {
    const auto plan = test::onQueue(queue_, [&] { return writeSecretaryPiece(*tracker_, progress_, text, false, false); });
    if (plan.kind == Kind::written) {
      progress_.recordWrite(DictationLine{text, {}, {}, {}}, plan.toAppend, plan.lastCharacter);
    }
    return plan.kind;
  }

  AccessibilityQueue queue_;
  std::optional<test::GtkTextField> app_;
  std::optional<SecretaryTargetTracker> tracker_;
  SecretaryProgress progress_;
};

// The pieces go to the end one after another while the user's caret stays
// inside the text, and still go there once the focus moved to another field.
TEST_F(SecretaryField, PiecesAreWrittenAtTheEndInOrder) {
  EXPECT_EQ(write("first piece"), Kind::written);
  EXPECT_TRUE(app_->shows("Notes: first piece")) << app_->process().standardError();
  EXPECT_EQ(write("second piece"), Kind::written);
  EXPECT_TRUE(app_->shows("Notes: first piece second piece")) << app_->process().standardError();
  EXPECT_EQ(test::onQueue(queue_, [&] { return tracker_->precedingCharacter(true); }),
            (SecretaryTargetTracker::PrecedingCharacter{SecretaryTargetTracker::PrecedingCharacter::Kind::character, "o"}))
      << "the caret stayed after \"No\"";

  kill(app_->process().pid(), SIGUSR1);
  ASSERT_TRUE(test::runEventsUntil([&] { return app_->process().standardError().find("moved") != std::string::npos; }, 5s));
  EXPECT_EQ(write("third"), Kind::written);
  EXPECT_TRUE(app_->shows("Notes: first piece second piece third")) << app_->process().standardError();
  EXPECT_EQ(progress_.insertedCount, 3);
}

TEST_F(SecretaryField, TheTargetQuittingIsSeen) {
  EXPECT_EQ(test::onQueue(queue_, [&] { return tracker_->check(); }), SecretaryTargetTracker::CheckResult::present);
  kill(app_->process().pid(), SIGKILL);
  EXPECT_TRUE(test::runEventsUntil(
      [&] { return test::onQueue(queue_, [&] { return tracker_->check(); }) == SecretaryTargetTracker::CheckResult::gone; },
      5s));
  EXPECT_EQ(write("lost"), Kind::gone);
  EXPECT_EQ(progress_.insertedCount, 0);
}

}  // namespace
}  // namespace zandurex
