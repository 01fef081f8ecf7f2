#include "AutoKeyboard/LastFixForReport.h"

#include <gtest/gtest.h>

#include "AutoKeyboard/Utf16Text.h"

namespace zandurex {
namespace {

constexpr std::int32_t kEditorPID = 4242;
constexpr std::int64_t kField = 7;

// The corrector's surroundings as plain values the test changes.
struct Desk {
  double now = 1000;
  bool allowsReport = true;
  bool secureInput = false;
  bool dictating = false;
  bool excluded = false;
  std::int32_t frontPID = kEditorPID;
  std::optional<std::int64_t> focusedField = kField;
  std::optional<FieldSnapshot> snapshot;
  std::optional<std::int64_t> askedLimit;
  std::set<std::int64_t> pastedTemplates;

  AutoKeyboardSystem system;

  LastFixForReport::Sources sources() {
    system.now = [this] { return now; };
    system.allowsReport = [this] { return allowsReport; };
    system.isSecureInput = [this] { return secureInput; };
    system.isDictating = [this] { return dictating; };
    system.frontmostApp = [this] { return AutoKeyboardSystem::App{"org.example.editor", frontPID}; };
    return {&system, [this] { return focusedField; },
            [this](std::int64_t limit) {
              askedLimit = limit;
              return snapshot;
            },
            [this] { return excluded; }, [this](std::int64_t field) { return pastedTemplates.contains(field); }};
  }
};

UndoSlot fixSlot(const char* typed, const char* became) {
  UndoSlot slot;
  slot.edit.text = utf16Text(typed);
  slot.redo.text = utf16Text(became);
  slot.appPID = kEditorPID;
  slot.fieldIdentity = kField;
  return slot;
}

class LastFixForReportTest : public testing::Test {
 protected:
  Desk desk;
  LastFixForReport report{desk.sources()};
};

TEST_F(LastFixForReportTest, OffersTheFixWhileFreshAndInTheSameField) {
  report.undoSlotChanged(std::nullopt, fixSlot("ghbdtn", "привет"));
  const KeyboardReportDraft::Fix fix{"ghbdtn", "привет"};
  EXPECT_EQ(report.fixForReport(), fix);

  desk.now += 600;
  EXPECT_EQ(report.fixForReport(), fix) << "600 seconds is still fresh";
  report.expireLastFix();
  EXPECT_TRUE(report.lastFix());

  desk.focusedField = 8;
  EXPECT_EQ(report.fixForReport(), std::nullopt) << "another field";
  desk.focusedField = kField;
  desk.frontPID = 1;
  EXPECT_EQ(report.fixForReport(), std::nullopt) << "another application";
  desk.frontPID = kEditorPID;
  EXPECT_EQ(report.fixForReport(), fix) << "back in the same field";

  desk.now += 1;
  EXPECT_EQ(report.fixForReport(), std::nullopt) << "601 seconds is stale";
  EXPECT_TRUE(report.lastFix()) << "reading does not clear";
  report.expireLastFix();
  EXPECT_FALSE(report.lastFix());
}

TEST_F(LastFixForReportTest, ConsentOffClearsAtTheHeartbeatAndStopsRemembering) {
  report.undoSlotChanged(std::nullopt, fixSlot("ghbdtn", "привет"));
  desk.allowsReport = false;
  report.expireLastFix();
  EXPECT_FALSE(report.lastFix());
  report.undoSlotChanged(std::nullopt, fixSlot("руддщ", "hello"));
  EXPECT_FALSE(report.lastFix());
}

TEST_F(LastFixForReportTest, RemembersOnlyNewFixesThatMayBeReported) {
  struct Case {
    const char* name;
    std::function<void(UndoSlot&)> change;
  };
  const std::vector<Case> cases{
      {"undone", [](UndoSlot& s) { s.undone = true; }},
      {"pasted replacement", [](UndoSlot& s) { s.redo.paste = true; }},
      {"template picker", [](UndoSlot& s) { s.fromTemplatePicker = true; }},
      {"field with a pasted template", [&](UndoSlot& s) { s.fieldIdentity = 99; }},
  };
  desk.pastedTemplates = {99};
  for (const auto& c : cases) {
    LastFixForReport fresh{desk.sources()};
    auto slot = fixSlot("ghbdtn", "привет");
    c.change(slot);
    fresh.undoSlotChanged(std::nullopt, slot);
    EXPECT_FALSE(fresh.lastFix()) << c.name;
  }
  report.notePickedTemplate(kField);
  report.undoSlotChanged(std::nullopt, fixSlot("ghbdtn", "привет"));
  EXPECT_FALSE(report.lastFix()) << "field of a picked template";
}

TEST_F(LastFixForReportTest, ASlotChangeOfOtherFieldsKeepsTheFirstTimeAndANewFixReplaces) {
  const auto first = fixSlot("ghbdtn", "привет");
  report.undoSlotChanged(std::nullopt, first);
  desk.now += 500;
  auto trailing = first;
  trailing.trailing = " ";
  report.undoSlotChanged(first, trailing);
  ASSERT_TRUE(report.lastFix());
  EXPECT_EQ(report.lastFix()->at, 1000);

  report.undoSlotChanged(trailing, fixSlot("руддщ", "hello"));
  const RememberedFix expected{{"руддщ", "hello"}, 1500, kEditorPID, kField};
  EXPECT_EQ(report.lastFix(), expected);
  report.undoSlotChanged(fixSlot("руддщ", "hello"), std::nullopt);
  EXPECT_EQ(report.lastFix(), expected) << "clearing the slot keeps the fix";
}

TEST_F(LastFixForReportTest, SentenceBeforeCaretOnlyFromAReadableField) {
  const FieldSnapshot plain{{kField, "text", false, false}, 30, 0, u"Hello there. ghbdtn vbh"};
  struct Case {
    const char* name;
    std::function<void(Desk&)> change;
    const char* sentence;
  };
  const std::vector<Case> cases{
      {"plain field", [](Desk&) {}, "ghbdtn vbh"},
      {"secure input", [](Desk& d) { d.secureInput = true; }, ""},
      {"dictation", [](Desk& d) { d.dictating = true; }, ""},
      {"excluded application", [](Desk& d) { d.excluded = true; }, ""},
      {"no snapshot", [](Desk& d) { d.snapshot.reset(); }, ""},
      {"password field", [](Desk& d) { d.snapshot->field.isSecure = true; }, ""},
      {"search bar", [](Desk& d) { d.snapshot->field.isSearchOrAddressBar = true; }, ""},
      {"pasted template", [](Desk& d) { d.pastedTemplates = {kField}; }, ""},
  };
  for (const auto& c : cases) {
    Desk local;
    local.snapshot = plain;
    c.change(local);
    LastFixForReport reportHere{local.sources()};
    EXPECT_EQ(reportHere.sentenceBeforeCaret(), c.sentence) << c.name;
  }
  desk.snapshot = plain;
  EXPECT_EQ(report.sentenceBeforeCaret(), "ghbdtn vbh");
  EXPECT_EQ(desk.askedLimit, 1024);
}

}  // namespace
}  // namespace zandurex
