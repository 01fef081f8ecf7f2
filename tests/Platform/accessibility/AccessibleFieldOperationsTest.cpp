#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>

#include "AccessibilityTestSupport.h"
#include "GuiApplication.h"
#include "accessibility/AccessibilityQueue.h"
#include "accessibility/AccessibleSelection.h"
#include "accessibility/AccessibleTextField.h"
#include "accessibility/AccessibleTree.h"
#include "concurrency/Clocks.h"
#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;
using test::focusedOf;
using test::onQueue;
using test::TestFieldApplication;

// A started application's focused field, as the accessibility layer sees it.
class FieldOperations : public testing::Test {
 protected:
  void SetUp() override {
    ZANDUREX_REQUIRE_X11();
    ZANDUREX_REQUIRE_ATSPI();
    test::guiApplication();
  }

  std::shared_ptr<AccessibleTextField> start(const std::string& program, const std::vector<std::string>& arguments) {
    app_.emplace(program, arguments);
    if (!app_->ready()) {
      ADD_FAILURE() << app_->process().standardError();
      return nullptr;
    }
    const auto focused = focusedOf(queue_, app_->process().pid());
    if (!focused) ADD_FAILURE() << "the focused field was not found";
    auto field = focused ? std::dynamic_pointer_cast<AccessibleTextField>(focused->target) : nullptr;
    // A loaded machine can let the first reads of a starting application
    // time out: begin once it answers.
    const auto answers = [&] { return onQueue(queue_, [&] { return field->characterCount(); }).has_value(); };
    if (field && !test::runEventsUntil(answers, 5s)) {
      ADD_FAILURE() << "the field does not answer";
    }
    return field;
  }

  template <typename Body>
  auto ask(Body body) {
    return onQueue(queue_, body);
  }

  // A read asked again until it gives `expected`: on a loaded machine one
  // read of a slow application can time out. Gives the last answer.
  template <typename Body, typename Expected>
  auto settled(Body body, const Expected& expected) {
    auto answer = ask(body);
    test::runEventsUntil([&] { return (answer = ask(body)) == expected; }, 5s);
    return answer;
  }

  AccessibilityQueue queue_;
  std::optional<TestFieldApplication> app_;
};

// Which application, and its arguments for the same first text and caret:
// GTK counts characters, Qt UTF-16 units.
struct Toolkit {
  std::string name;
  std::string program;
  std::vector<std::string> arguments;
};

void PrintTo(const Toolkit& toolkit, std::ostream* out) { *out << toolkit.name; }

class FieldEdits : public FieldOperations, public testing::WithParamInterface<Toolkit> {};

// "ab👍" with the caret after "a", and later with "a👍" selected.
const Toolkit kEditRows[] = {
    {"Gtk", test::kGtkFieldScript, {"entry", "ab👍", "1"}},
    {"Qt", QT_TEXT_FIELD, {"", "ab👍", "1"}},
    {"GtkSelection", test::kGtkFieldScript, {"entry", "ab👍", "1-3"}},
    {"QtSelection", QT_TEXT_FIELD, {"", "ab👍", "1-4"}},
};

TEST_P(FieldEdits, AppendThenMoveTheCaretToTheEnd) {
  const auto field = start(GetParam().program, GetParam().arguments);
  ASSERT_TRUE(field);
  EXPECT_TRUE(ask([&] { return field->append(" мир"); }));
  EXPECT_TRUE(app_->shows("ab👍 мир")) << app_->process().standardError();
  // Moving the caret again does no harm: a read-back that timed out on a
  // loaded machine is asked once more.
  EXPECT_TRUE(test::runEventsUntil([&] { return ask([&] { return field->moveCaretToEnd(); }); }, 5s));
  EXPECT_EQ(settled([&] { return field->selectedRange(); }, TextSelection{8, 0}), (TextSelection{8, 0}));
  EXPECT_EQ(settled([&] { return field->caretOffset(); }, 8), 8);
}

INSTANTIATE_TEST_SUITE_P(AccessibleTextField, FieldEdits, testing::ValuesIn(kEditRows),
                         [](const auto& info) { return info.param.name; });

// Qt's bridge counts offsets and inserted lengths in UTF-16 units where
// the bus asks for code points and bytes: the end of a text with an emoji
// lies further than its code points, and " да" is three units, not five.
TEST_F(FieldOperations, EndInsertReachesTheEndOfAQtFieldWithAnEmoji) {
  const auto field = start(QT_TEXT_FIELD, {"", "ok👍", "4"});
  ASSERT_TRUE(field);
  EXPECT_EQ(settled([&] { return field->characterCount(); }, 4), 4);
  EXPECT_TRUE(ask([&] { return field->insertAtEndKeepingSelection(" да"); }));
  EXPECT_TRUE(app_->shows("ok👍 да")) << app_->process().standardError();
  EXPECT_EQ(settled([&] { return field->caretOffset(); }, 7), 7) << "a caret at the old end follows the text";
}

class FieldCharacters : public FieldOperations, public testing::WithParamInterface<Toolkit> {};

// Offsets count UTF-16 units; the bus counts code points, so after the emoji
// the two part ways, and an offset inside the emoji still names it whole.
TEST_P(FieldCharacters, BeforeAnOffsetAcrossAnEmoji) {
  const auto field = start(GetParam().program, GetParam().arguments);
  ASSERT_TRUE(field);
  const std::vector<std::pair<std::int64_t, std::optional<std::string>>> expected = {
      {0, std::nullopt}, {1, "a"}, {2, "👍"}, {3, "👍"}, {4, "b"}, {5, "c"}, {6, std::nullopt}, {-1, std::nullopt}};
  for (const auto& [offset, character] : expected) {
    EXPECT_EQ(settled([&] { return field->character(offset); }, character), character) << "before " << offset;
  }
}

INSTANTIATE_TEST_SUITE_P(AccessibleTextField, FieldCharacters,
                         testing::Values(Toolkit{"Gtk", test::kGtkFieldScript, {"entry", "a👍bc", "0"}},
                                         Toolkit{"Qt", QT_TEXT_FIELD, {"", "a👍bc", "0"}}),
                         [](const auto& info) { return info.param.name; });

class FieldSelection : public FieldOperations, public testing::WithParamInterface<Toolkit> {};

// "👍y" of "x👍yz" is selected: UTF-16 units 1 to 4.
TEST_P(FieldSelection, IsReadInUtf16UnitsWithItsPlaceOnScreen) {
  const auto field = start(GetParam().program, GetParam().arguments);
  ASSERT_TRUE(field);
  EXPECT_EQ(settled([&] { return field->selectedRange(); }, TextSelection{1, 3}), (TextSelection{1, 3}));
  // Places on screen, once the toolkit has laid the text out; read again
  // while a slow application lets a read time out.
  std::optional<HUDRect> frame, chosen, last;
  std::optional<TextSelection> selected, atLast, atEmoji;
  bool isChild = false;
  test::runEventsUntil(
      [&] {
        return ask([&] {
          const AtspiRef<AtspiAccessible> element = queue_.focus().current();
          if (!element) return false;
          selected = AccessibleSelection::selectedRange(element.get());
          frame = AccessibleSelection::frame(element.get());
          chosen = AccessibleSelection::bounds(element.get(), {1, 3});
          last = AccessibleSelection::bounds(element.get(), {4, 1});
          if (!frame || !chosen || !last || chosen->height <= 0 || last->height <= 0) return false;
          atLast = AccessibleSelection::range(last->x + 1, last->centreY(), element.get());
          atEmoji = AccessibleSelection::range(chosen->x + 1, chosen->centreY(), element.get());
          GError* error = nullptr;
          const AtspiRef<AtspiAccessible> parent(atspi_accessible_get_parent(element.get(), &error));
          forget(error);
          const std::vector<AtspiRef<AtspiAccessible>> siblings =
              parent ? AccessibleSelection::children(parent.get()) : std::vector<AtspiRef<AtspiAccessible>>{};
          isChild = std::any_of(siblings.begin(), siblings.end(),
                                [&](const auto& child) { return sameElement(child.get(), element.get()); });
          return selected == TextSelection{1, 3} && atLast == TextSelection{4, 1} && atEmoji == TextSelection{1, 2} &&
                 isChild;
        });
      },
      5s);
  EXPECT_EQ(selected, (TextSelection{1, 3}));
  ASSERT_TRUE(frame && chosen && last) << "no usable extents";
  EXPECT_GT(chosen->width, 0);
  // Qt's bridge gives each character a width of its own making; where the
  // characters start is what both toolkits get right.
  EXPECT_GT(last->x, chosen->x) << "the z stands right of the selection";
  EXPECT_GE(chosen->x, frame->x);
  EXPECT_LE(last->x, frame->maxX());
  EXPECT_EQ(atLast, (TextSelection{4, 1}));
  EXPECT_EQ(atEmoji, (TextSelection{1, 2})) << "the emoji is two units";
  EXPECT_TRUE(isChild) << "the field is among its parent's children";
}

INSTANTIATE_TEST_SUITE_P(AccessibleTextField, FieldSelection,
                         testing::Values(Toolkit{"Gtk", test::kGtkFieldScript, {"entry", "x👍yz", "1-3"}},
                                         Toolkit{"Qt", QT_TEXT_FIELD, {"", "x👍yz", "1-4"}}),
                         [](const auto& info) { return info.param.name; });

// The placeholder is read from the toolkit: a field that shows only its
// placeholder counts as empty, unless the deadline passed before the read.
TEST_F(FieldOperations, AFieldShowingItsPlaceholderIsEmptyForDictation) {
  const auto field = start(test::kGtkFieldScript, {"entry", "", "0", "Type here"});
  ASSERT_TRUE(field);
  const auto empty = [&](const std::string& value, std::optional<double> deadline) {
    return ask([&] { return field->isEmptyForDictation(value, deadline); });
  };
  EXPECT_TRUE(empty("", std::nullopt));
  EXPECT_TRUE(test::runEventsUntil([&] { return empty("Type here", std::nullopt); }, 5s));
  EXPECT_TRUE(test::runEventsUntil([&] { return empty("Type here", Clocks::bootSeconds() + 5); }, 5s));
  EXPECT_FALSE(empty("Type here", Clocks::bootSeconds() - 1));
  EXPECT_FALSE(empty("typed", std::nullopt));
}

TEST_F(FieldOperations, TheFocusedFieldIsKnownUntilTheFocusMoves) {
  const auto field = start(test::kGtkFieldScript, {"entry", "here"});
  ASSERT_TRUE(field);
  const pid_t pid = app_->process().pid();
  const auto focused = [&](std::int32_t process, std::optional<double> deadline) {
    return ask([&] { return field->isFocusedField(process, deadline); });
  };
  ASSERT_TRUE(test::runEventsUntil([&] { return focused(pid, std::nullopt); }, 5s));
  EXPECT_TRUE(test::runEventsUntil([&] { return focused(pid, Clocks::bootSeconds() + 5); }, 5s));
  EXPECT_FALSE(focused(pid, Clocks::bootSeconds() - 1)) << "the deadline passed";
  EXPECT_FALSE(focused(getpid(), std::nullopt)) << "another process";
  app_->process().signal(SIGUSR1);
  EXPECT_TRUE(test::runEventsUntil([&] { return !focused(pid, std::nullopt); }, 5s)) << "the focus moved away";
}

TEST_F(FieldOperations, APasswordFieldIsNeverTheFocusedField) {
  const auto field = start(test::kGtkFieldScript, {"password", "secret"});
  ASSERT_TRUE(field);
  test::runEventsFor(300ms);
  EXPECT_FALSE(ask([&] { return field->isFocusedField(app_->process().pid(), std::nullopt); }));
}

}  // namespace
}  // namespace zandurex
