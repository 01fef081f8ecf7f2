#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "AccessibilityTestSupport.h"
#include "GuiApplication.h"
#include "QtEventLoop.h"
#include "accessibility/AccessibilityQueue.h"
#include "accessibility/AccessibleTextField.h"
#include "accessibility/FocusedField.h"
#include "concurrency/QtMainQueue.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using test::focusedOf;
using test::GtkTextField;
using test::onQueue;

TEST(FocusedField, FindsAGtkEntryWithItsLengthAndCaretInUtf16Units) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  AccessibilityQueue queue;
  GtkTextField field({"entry", "ab👍cd", "3"});
  ASSERT_TRUE(field.ready()) << field.process().standardError();
  const auto focused = focusedOf(queue, field.process().pid());
  ASSERT_TRUE(focused) << "the focused entry was not found";
  EXPECT_TRUE(focused->acceptsText);
  EXPECT_EQ(focused->role, "text");
  auto text = std::dynamic_pointer_cast<InspectableTextTarget>(focused->target);
  ASSERT_TRUE(text);
  EXPECT_EQ(onQueue(queue, [&] { return text->characterCount(); }), 6);
  EXPECT_EQ(onQueue(queue, [&] { return text->caretOffset(); }), 4);
  EXPECT_FALSE(queue.passwordFocused());
}

// From the main thread: three looks when nothing has the focus, each
// saying why it failed, then one line for all; a focus found at the first
// look writes nothing.
TEST(FocusedField, IsLookedForThreeTimesAndAFailureIsLogged) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  AccessibilityQueue queue;
  QtMainQueue main;
  std::vector<std::string> journal;
  const auto find = [&] {
    std::optional<std::optional<FocusedTarget>> answer;
    findFocusedField(main, queue, 3, [&](std::optional<FocusedTarget> found) { answer = found; },
                     [&](const std::string& line) { journal.push_back(line); });
    EXPECT_TRUE(test::runEventsUntil([&] { return answer.has_value(); }, 10s));
    return answer.value_or(std::nullopt);
  };
  EXPECT_FALSE(find());
  ASSERT_EQ(journal.size(), 4u) << testing::PrintToString(journal);
  for (std::size_t look = 0; look < 3; ++look) {
    EXPECT_TRUE(journal[look].starts_with("CaretLocator: элемент фокуса не найден в «")) << journal[look];
    // What the search met depends on the windows an earlier test left
    // closing; the bus answers in any case.
    EXPECT_NE(journal[look].find("» — доступ разрешён=true, прямой запрос="), std::string::npos) << journal[look];
    EXPECT_NE(journal[look].find(", фокус внутри него="), std::string::npos) << journal[look];
  }
  EXPECT_EQ(journal.back(), "CaretLocator: не получилось за 3 попыток");

  GtkTextField field({"entry"});
  ASSERT_TRUE(field.ready()) << field.process().standardError();
  ASSERT_TRUE(focusedOf(queue, field.process().pid()));
  const auto found = find();
  ASSERT_TRUE(found);
  EXPECT_EQ(found->pid, field.process().pid());
  EXPECT_EQ(journal.size(), 4u);
}

TEST(FocusedField, APasswordEntryCountsAsSecure) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  AccessibilityQueue queue;
  GtkTextField field({"password", "", "0"});
  ASSERT_TRUE(field.ready()) << field.process().standardError();
  const auto focused = focusedOf(queue, field.process().pid());
  ASSERT_TRUE(focused);
  EXPECT_EQ(focused->role, "password text");
  EXPECT_TRUE(queue.passwordFocused());
}

// The focus cache follows the focus to another field and back; the field
// found again is the same one.
TEST(FocusedField, IsFoundAgainAfterTheFocusMovedAwayAndBack) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  AccessibilityQueue queue;
  GtkTextField field({"entry", "first", "5"});
  ASSERT_TRUE(field.ready()) << field.process().standardError();
  const auto first = focusedOf(queue, field.process().pid());
  ASSERT_TRUE(first);
  const auto moved = [&](std::size_t times) {
    field.process().signal(SIGUSR1);
    return test::runEventsUntil(
        [&] {
          const std::string log = field.process().standardError();
          std::size_t count = 0;
          for (auto at = log.find("moved"); at != std::string::npos; at = log.find("moved", at + 1)) ++count;
          return count == times;
        },
        5s);
  };
  const auto sameAsFirst = [&] {
    return onQueue(queue, [&] {
      const auto now = focusedField(queue);
      return now && now->target->isSame(*first->target);
    });
  };
  ASSERT_TRUE(moved(1));
  EXPECT_TRUE(test::runEventsUntil([&] { return !sameAsFirst(); }, 5s)) << "the focus change was not seen";
  ASSERT_TRUE(moved(2));
  EXPECT_TRUE(test::runEventsUntil(sameAsFirst, 5s)) << "the first field was not found again";
}

// Changes of the field are told on the main thread while the observation
// lives, and no longer once it is released.
TEST(AccessibleTextField, TellsOfChangesUntilTheObservationIsReleased) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  AccessibilityQueue queue;
  GtkTextField field({"entry", "seen"});
  ASSERT_TRUE(field.ready()) << field.process().standardError();
  const auto focused = focusedOf(queue, field.process().pid());
  ASSERT_TRUE(focused);
  auto target = std::dynamic_pointer_cast<AccessibleTextField>(focused->target);
  ASSERT_TRUE(target);
  int changes = 0;
  const std::thread::id mainThread = std::this_thread::get_id();
  bool onMainThread = true;
  auto observation = target->observeChanges([&] {
    ++changes;
    onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
  });
  ASSERT_TRUE(observation);
  // The listener reaches the bus a moment later: write until a change is told.
  std::string written = "seen";
  ASSERT_TRUE(test::runEventsUntil(
      [&] {
        written += "+";
        onQueue(queue, [&] { return target->insertAtEndKeepingSelection("+"); });
        return test::runEventsUntil([&] { return changes > 0; }, 200ms);
      },
      5s));
  EXPECT_TRUE(onMainThread);

  observation.reset();
  // The queue is serial: once this ran, the listener is gone from the bus.
  onQueue(queue, [] { return true; });
  const int told = changes;
  written += "!";
  EXPECT_TRUE(onQueue(queue, [&] { return target->insertAtEndKeepingSelection("!"); }));
  ASSERT_TRUE(test::runEventsUntil(
      [&] { return field.process().standardError().find("text:" + written + "\n") != std::string::npos; }, 5s))
      << written << " / " << field.process().standardError();
  test::runEventsFor(300ms);
  EXPECT_EQ(changes, told);
}

struct EndInsertRow {
  std::string name;
  std::string first;
  int caret;              // in characters, as the script takes it
  std::string inserted;
  std::int64_t caretAfter;  // UTF-16 units
};

void PrintTo(const EndInsertRow& row, std::ostream* out) { *out << row.name; }

class EndInsert : public testing::TestWithParam<EndInsertRow> {};

TEST_P(EndInsert, WritesAtTheEndAndKeepsAMiddleCaret) {
  ZANDUREX_REQUIRE_X11();
  ZANDUREX_REQUIRE_ATSPI();
  test::guiApplication();
  const EndInsertRow& row = GetParam();
  AccessibilityQueue queue;
  GtkTextField field({"entry", row.first, std::to_string(row.caret)});
  ASSERT_TRUE(field.ready()) << field.process().standardError();
  const auto focused = focusedOf(queue, field.process().pid());
  ASSERT_TRUE(focused);
  auto target = std::dynamic_pointer_cast<AccessibleTextField>(focused->target);
  ASSERT_TRUE(target);
  EXPECT_TRUE(onQueue(queue, [&] { return target->insertAtEndKeepingSelection(row.inserted); }));
  const std::string expected = "text:" + row.first + row.inserted + "\n";
  EXPECT_TRUE(test::runEventsUntil(
      [&] { return field.process().standardError().find(expected) != std::string::npos; }, 5s))
      << field.process().standardError();
  // On a loaded machine one read can time out: wait for the caret to settle.
  std::optional<std::int64_t> caret;
  test::runEventsUntil([&] { return (caret = onQueue(queue, [&] { return target->caretOffset(); })) == row.caretAfter; },
                       5s);
  EXPECT_EQ(caret, row.caretAfter);
}

const EndInsertRow kEndInsertRows[] = {
    {"CaretInTheMiddleStays", "hello", 2, " мир", 2},
    {"CaretAtTheEndFollows", "hello", 5, " мир", 9},
    {"EmojiCountsTwoUnits", "ok", 2, " 👍", 5},
};

INSTANTIATE_TEST_SUITE_P(AccessibleTextField, EndInsert, testing::ValuesIn(kEndInsertRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex
