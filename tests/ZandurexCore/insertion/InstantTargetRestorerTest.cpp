#include <gtest/gtest.h>

#include <stop_token>

#include "concurrency/ManualMainQueue.h"
#include "insertion/InstantTargetRestorer.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using Outcome = InstantTargetRestorer::Outcome;

constexpr std::int32_t kPid = 4242;

// A field that takes the focus or refuses it.
class Field final : public FocusRestorableTextTarget {
 public:
  explicit Field(bool takesFocus) : takesFocus_(takesFocus) {}
  bool isSame(const TextTarget& other) const override { return &other == this; }
  bool restoreFocus() override {
    ++focusCalls;
    return takesFocus_;
  }
  int focusCalls = 0;

 private:
  bool takesFocus_;
};

// A field the restorer cannot focus.
class PlainField final : public TextTarget {
 public:
  bool isSame(const TextTarget& other) const override { return &other == this; }
};

// The desktop as the hooks see it.
struct Desktop {
  std::optional<std::string> owner = "org.example.Editor";
  bool frontmost = false;
  // Comes forward at this activation check (0: never).
  int frontmostAfterChecks = 0;
  std::shared_ptr<TextTarget> focused;
  int frontmostChecks = 0;
  int activations = 0;

  InstantTargetRestorer::Hooks hooks() {
    InstantTargetRestorer::Hooks hooks;
    hooks.bundleIdentifier = [this](std::int32_t pid) { return pid == kPid ? owner : std::nullopt; };
    hooks.activation.isFrontmost = [this](std::int32_t) {
      ++frontmostChecks;
      if (frontmostAfterChecks != 0 && frontmostChecks >= frontmostAfterChecks) frontmost = true;
      return frontmost;
    };
    hooks.activation.activate = [this](std::int32_t) { ++activations; };
    hooks.currentFocus = [this](auto answer) {
      if (!focused) return answer(std::nullopt);
      answer(FocusedTarget{kPid, true, "text", focused, false});
    };
    hooks.restoreFocus = [](std::shared_ptr<FocusRestorableTextTarget> field, auto answer) {
      answer(field->restoreFocus());
    };
    return hooks;
  }
};

InstantTargetMemory memoryOf(std::shared_ptr<TextTarget> field) {
  return {FocusedTarget{kPid, true, "text", std::move(field), false}, "org.example.Editor"};
}

// Runs one restore on a manual queue until it answers; the clock shows how
// long it waited.
struct Restore {
  ManualMainQueue queue;
  std::optional<Outcome> outcome;

  void restore(Desktop& desktop, const InstantTargetMemory& memory, std::stop_token stop = {}) {
    InstantTargetRestorer restorer(queue, desktop.hooks());
    restorer.restore(memory, std::move(stop), [this](Outcome done) { outcome = done; });
    for (int step = 0; step < 200 && !outcome; ++step) queue.advance(10ms);
  }
};

TEST(InstantTargetRestorer, AnApplicationThatQuitOrWasReplacedIsGone) {
  for (const auto& owner : {std::optional<std::string>(), std::optional<std::string>("other.App")}) {
    Desktop desktop;
    desktop.owner = owner;
    auto field = std::make_shared<Field>(true);
    Restore run;
    run.restore(desktop, memoryOf(field));
    EXPECT_EQ(run.outcome, Outcome::targetGone);
    EXPECT_EQ(desktop.activations, 0);
    EXPECT_EQ(field->focusCalls, 0);
  }
}

TEST(InstantTargetRestorer, TheFieldThatStillHasTheFocusIsLeftAloneAtOnce) {
  Desktop desktop;
  auto field = std::make_shared<Field>(true);
  desktop.focused = field;
  desktop.frontmost = true;
  Restore run;
  InstantTargetRestorer restorer(run.queue, desktop.hooks());
  restorer.restore(memoryOf(field), {}, [&](Outcome done) { run.outcome = done; });
  EXPECT_EQ(run.outcome, Outcome::alreadyThere) << "answered without any pause";
  EXPECT_EQ(field->focusCalls, 0);
}

TEST(InstantTargetRestorer, AnotherFieldOfTheFrontmostApplicationGivesTheFocusBackWithoutActivation) {
  Desktop desktop;
  desktop.frontmost = true;
  desktop.focused = std::make_shared<PlainField>();
  auto field = std::make_shared<Field>(true);
  Restore run;
  run.restore(desktop, memoryOf(field));
  EXPECT_EQ(run.outcome, Outcome::restored);
  EXPECT_EQ(desktop.activations, 0);
  EXPECT_EQ(field->focusCalls, 1);
  EXPECT_GE(run.queue.now(), 80ms) << "the application gets its moment before the paste";
}

TEST(InstantTargetRestorer, AnApplicationThatNeverComesForwardIsStillAskedToFocusTheField) {
  Desktop desktop;
  auto field = std::make_shared<Field>(true);
  Restore run;
  run.restore(desktop, memoryOf(field));
  EXPECT_EQ(run.outcome, Outcome::restored);
  EXPECT_EQ(desktop.activations, 1);
  EXPECT_EQ(desktop.frontmostChecks, 22) << "before and after activation, and after each of 20 pauses";
  EXPECT_EQ(field->focusCalls, 1);
}

TEST(InstantTargetRestorer, AnApplicationThatComesForwardStopsThePolling) {
  Desktop desktop;
  desktop.frontmostAfterChecks = 4;
  auto field = std::make_shared<Field>(true);
  Restore run;
  run.restore(desktop, memoryOf(field));
  EXPECT_EQ(run.outcome, Outcome::restored);
  EXPECT_EQ(desktop.frontmostChecks, 4);
}

TEST(InstantTargetRestorer, AFieldThatRefusesOrCannotTakeTheFocusLeavesTheApplicationOnly) {
  {
    Desktop desktop;
    desktop.frontmost = true;
    auto field = std::make_shared<Field>(false);
    Restore run;
    run.restore(desktop, memoryOf(field));
    EXPECT_EQ(run.outcome, Outcome::appOnly);
    EXPECT_EQ(field->focusCalls, 1);
  }
  Desktop desktop;
  desktop.frontmost = true;
  Restore run;
  run.restore(desktop, memoryOf(std::make_shared<PlainField>()));
  EXPECT_EQ(run.outcome, Outcome::appOnly);
}

TEST(InstantTargetRestorer, ACancelWhilePollingFocusesNothing) {
  Desktop desktop;
  auto field = std::make_shared<Field>(true);
  std::stop_source stop;
  Restore run;
  run.queue.after(120ms, [&] { stop.request_stop(); });
  run.restore(desktop, memoryOf(field), stop.get_token());
  EXPECT_EQ(run.outcome, Outcome::appOnly);
  EXPECT_EQ(field->focusCalls, 0);
}

}  // namespace
}  // namespace zandurex
