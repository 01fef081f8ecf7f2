#include <gtest/gtest.h>

#include <csignal>

#include "AccessibilityTestSupport.h"
#include "GuiApplication.h"
#include "accessibility/LiveInstantTargetHooks.h"
#include "concurrency/QtMainQueue.h"
#include "desktop/ApplicationWindows.h"
#include "desktop/FrontmostApplication.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using Outcome = InstantTargetRestorer::Outcome;
using test::focusedOf;
using test::GtkTextField;
using test::onQueue;

// The focused field of a started application, remembered as recording start
// remembers it.
std::optional<InstantTargetMemory> remember(AccessibilityQueue& queue, GtkTextField& field) {
  const auto focused = focusedOf(queue, field.process().pid());
  const auto identifier = applicationIdentifier(field.process().pid());
  if (!focused || !identifier) return std::nullopt;
  return InstantTargetMemory{*focused, *identifier};
}

Outcome restored(QtMainQueue& main, AccessibilityQueue& queue, const InstantTargetMemory& memory) {
  const InstantTargetRestorer restorer(main, liveInstantTargetHooks(main, queue));
  std::optional<Outcome> outcome;
  restorer.restore(memory, {}, [&](Outcome done) { outcome = done; });
  EXPECT_TRUE(test::runEventsUntil([&] { return outcome.has_value(); }, 10s));
  return outcome.value_or(Outcome::targetGone);
}

bool hasTheFocus(AccessibilityQueue& queue, const InstantTargetMemory& memory) {
  return test::runEventsUntil(
      [&] {
        return onQueue(queue, [&] {
          const auto now = focusedField(queue);
          return now && now->target->isSame(*memory.field.target);
        });
      },
      5s);
}

TEST(LiveInstantTargetHooks, TheFocusComesBackFromAnotherFieldOfTheSameWindow) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  AccessibilityQueue queue;
  QtMainQueue main;
  GtkTextField field({"entry", "remembered"});
  ASSERT_TRUE(field.ready()) << field.process().standardError();
  const auto memory = remember(queue, field);
  ASSERT_TRUE(memory);
  EXPECT_EQ(restored(main, queue, *memory), Outcome::alreadyThere);

  field.process().signal(SIGUSR1);
  ASSERT_TRUE(test::runEventsUntil([&] { return field.process().standardError().find("moved") != std::string::npos; }, 5s));
  ASSERT_TRUE(test::runEventsUntil(
      [&] {
        const auto now = onQueue(queue, [&] { return focusedField(queue); });
        return now && !now->target->isSame(*memory->field.target);
      },
      5s));
  EXPECT_EQ(restored(main, queue, *memory), Outcome::restored);
  EXPECT_TRUE(hasTheFocus(queue, *memory));
}

// Another application took the focus: the remembered one is brought forward
// and its field focused.
TEST(LiveInstantTargetHooks, TheApplicationIsBroughtBackAndItsFieldFocused) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  AccessibilityQueue queue;
  QtMainQueue main;
  GtkTextField first({"entry", "first"});
  ASSERT_TRUE(first.ready()) << first.process().standardError();
  const auto memory = remember(queue, first);
  ASSERT_TRUE(memory);
  GtkTextField second({"entry", "second"});
  ASSERT_TRUE(second.ready()) << second.process().standardError();
  ASSERT_TRUE(focusedOf(queue, second.process().pid()));

  EXPECT_EQ(restored(main, queue, *memory), Outcome::restored);
  const auto frontmost = frontmostApplication();
  ASSERT_TRUE(frontmost);
  EXPECT_EQ(frontmost->pid, first.process().pid());
  EXPECT_TRUE(hasTheFocus(queue, *memory));
}

TEST(LiveInstantTargetHooks, AnotherApplicationIdentifierMeansTheTargetIsGone) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  AccessibilityQueue queue;
  QtMainQueue main;
  GtkTextField field({"entry"});
  ASSERT_TRUE(field.ready()) << field.process().standardError();
  auto memory = remember(queue, field);
  ASSERT_TRUE(memory);
  memory->bundleIdentifier = "org.example.Relaunched";
  EXPECT_EQ(restored(main, queue, *memory), Outcome::targetGone);
}

}  // namespace
}  // namespace zandurex
