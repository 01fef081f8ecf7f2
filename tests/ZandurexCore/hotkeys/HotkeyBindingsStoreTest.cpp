#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/CoreBridge.h"
#include "hotkeys/HotkeyBindingsStore.h"
#include "ZandurexCore/hotkeys/HotkeyStoreFakes.h"

namespace zandurex {
namespace {
using test::MemoryDocument;
using test::MemoryDocumentFile;
using test::RecordingHomes;

const GestureActionID subtitles{"subtitles"}, meeting{"meeting"};
const TriggerRow subtitlesDefault{TriggerKeyID::combo(1, {HoverModifiers::option | HoverModifiers::shift}),
                                  TriggerGesture::tap, 250};
const TriggerRow anyShiftTap{TriggerKeyID::modifierAnySide(ModifierGroup::shift), TriggerGesture::tap, 250};
using Outcome = HotkeyBindingsStore::Outcome;

struct Edit {
  std::function<HotkeyBindingsStore::EditResult(HotkeyBindingsStore&)> apply;
  Outcome outcome;
};

Edit setRow(GestureActionID action, TriggerRow row, Outcome outcome) {
  return {[=](HotkeyBindingsStore& store) { return store.set(row, action); }, outcome};
}
Edit setUndo(TriggerRow row, std::string kind, Outcome outcome) {
  return {[=](HotkeyBindingsStore& store) { return store.setKeyboardUndo(row, kind); }, outcome};
}

struct StoreRow {
  std::string name;
  std::optional<std::string> storedFile;
  std::vector<Edit> edits;
  int writes;
  int notifications;
  std::vector<std::string> keptAside;
};

const std::string stored = HotkeyBindings::encode(HotkeyBindings::defaults());

const std::vector<StoreRow> storeRows{
    {"NoFileFirstEditWritesEvenUnchanged", std::nullopt, {setRow(subtitles, subtitlesDefault, Outcome::saved)}, 1, 1, {}},
    {"IdenticalEditWritesNothing",
     std::nullopt,
     {setRow(subtitles, subtitlesDefault, Outcome::saved), setRow(subtitles, subtitlesDefault, Outcome::saved)},
     1,
     1,
     {}},
    {"StoredFileIdenticalEditWritesNothing", stored, {setRow(subtitles, subtitlesDefault, Outcome::saved)}, 0, 0, {}},
    {"CanonicalEqualEditWritesNothing",
     stored,
     {setRow(meeting, {TriggerKeyID::combo(46, {9}), TriggerGesture::tap, 240}, Outcome::saved)},
     0,
     0,
     {}},
    {"ChangedRowWrites", stored, {setRow(subtitles, {std::nullopt, TriggerGesture::tap, 250}, Outcome::saved)}, 1, 1, {}},
    {"InvalidFileIsKeptAsideAtTheFirstEdit",
     std::string("{not json"),
     {setRow(subtitles, subtitlesDefault, Outcome::saved), setRow(meeting, anyShiftTap, Outcome::saved)},
     2,
     2,
     {"{not json"}},
    {"UnknownActionStoresNothing", stored, {setRow(GestureActionID{"launchRocket"}, anyShiftTap, Outcome::unknownAction)}, 0, 0, {}},
    {"DoubleShiftUndoBesideAShiftBindingIsRefused",
     stored,
     {setRow(subtitles, anyShiftTap, Outcome::saved),
      setUndo({std::nullopt, TriggerGesture::tap, 250}, "doubleShift", Outcome::conflict)},
     1,
     1,
     {}},
    {"ComboUndoBesideAShiftBindingIsSaved",
     stored,
     {setRow(subtitles, anyShiftTap, Outcome::saved), setUndo({std::nullopt, TriggerGesture::tap, 250}, "combo", Outcome::saved)},
     2,
     2,
     {}},
    {"NewUndoKindWritesWithTheSameRow",
     stored,
     {setUndo({std::nullopt, TriggerGesture::tap, 250}, "doubleOption", Outcome::saved),
      setUndo({std::nullopt, TriggerGesture::tap, 250}, "doubleOption", Outcome::saved)},
     1,
     1,
     {}},
};

class HotkeyBindingsStoreTest : public testing::TestWithParam<StoreRow> {};

TEST_P(HotkeyBindingsStoreTest, EditsWriteMirrorAndNotifyOnlyOnChange) {
  const auto& row = GetParam();
  auto document = std::make_shared<MemoryDocument>();
  document->contents = row.storedFile;
  RecordingHomes homes;
  HotkeyBindingsStore store(std::make_unique<MemoryDocumentFile>(document), homes);
  homes.store = &store;
  const auto mirroredAtLoad = homes.mirrored.size();
  int notifications = 0;
  const auto token = store.observeChanges([&](const HotkeyBindingSet&) { ++notifications; });

  for (std::size_t i = 0; i < row.edits.size(); ++i) {
    const auto result = row.edits[i].apply(store);
    EXPECT_EQ(result.outcome, row.edits[i].outcome) << "edit " << i;
    if (result.outcome == Outcome::conflict) {
      ASSERT_FALSE(result.conflicts.empty());
      for (const auto& conflict : result.conflicts) EXPECT_EQ(conflict.reason, "doubleModifierUndo");
    }
  }
  EXPECT_EQ(document->writes, row.writes);
  EXPECT_EQ(notifications, row.notifications);
  EXPECT_EQ(document->keptAside, row.keptAside);
  EXPECT_EQ(homes.mirrored.size() - mirroredAtLoad, static_cast<std::size_t>(row.notifications));
  EXPECT_EQ(homes.mirroringFlags, std::vector<bool>(static_cast<std::size_t>(row.notifications), true));
  EXPECT_FALSE(store.isMirroring());
  if (document->contents) {
    EXPECT_EQ(HotkeyBindings::readCanonical(*document->contents), store.bindings());
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, HotkeyBindingsStoreTest, testing::ValuesIn(storeRows),
                         [](const auto& info) { return info.param.name; });

TEST(HotkeyBindingsStoreFaultTest, UnusableFileIsNeverOverwrittenWhenItCannotBeKeptAside) {
  auto document = std::make_shared<MemoryDocument>();
  document->contents = "\xff\xfe";
  document->failsMoveAside = true;
  RecordingHomes homes;
  HotkeyBindingsStore store(std::make_unique<MemoryDocumentFile>(document), homes);
  const auto before = store.bindings();
  EXPECT_EQ(store.set({std::nullopt, TriggerGesture::tap, 250}, subtitles).outcome, Outcome::writeFailed);
  EXPECT_EQ(document->contents, "\xff\xfe");
  EXPECT_EQ(store.bindings(), before);
}

TEST(HotkeyBindingsStoreFaultTest, WithoutAFileEditsStillMirrorAndNotify) {
  RecordingHomes homes;
  homes.legacy.startStopCombo = KeyCombo{1, HoverModifiers{HoverModifiers::command}};
  HotkeyBindingsStore store(nullptr, homes);
  EXPECT_EQ(store.bindings().at(subtitles).key, TriggerKeyID::combo(1, {HoverModifiers::command}));
  int notifications = 0;
  const auto token = store.observeChanges([&](const HotkeyBindingSet&) { ++notifications; });
  EXPECT_EQ(store.set(anyShiftTap, meeting).outcome, Outcome::saved);
  EXPECT_EQ(notifications, 1);
  ASSERT_EQ(homes.mirrored.size(), 1u);
  EXPECT_EQ(homes.mirrored[0].hotkey, (KeyCombo{std::nullopt, HoverModifiers{HoverModifiers::shift}}));
}

TEST(HotkeyBindingsTest, MirroringNothingGivesEmptyOlderFields) {
  EXPECT_EQ(HotkeyBindings::Legacy::mirroring({}, std::nullopt), HotkeyBindings::Legacy{});
  const auto defaults = HotkeyBindings::Legacy::mirroring(HotkeyBindings::defaults(), std::nullopt);
  EXPECT_EQ(defaults.modifiers, (HoverModifiers{HoverModifiers::command | HoverModifiers::option}));
}

TEST(HotkeyBindingsTest, DecodeRefusesFilesThatAreNotUtf8OrNotJson) {
  EXPECT_THROW(HotkeyBindings::decode(std::string("\xff"), std::nullopt), CoreBridge::Failure);
  EXPECT_THROW(HotkeyBindings::decode(std::string("{"), std::nullopt), CoreBridge::Failure);
  EXPECT_EQ(HotkeyBindings::decode(std::nullopt, std::nullopt), HotkeyBindings::defaults());
}

}  // namespace
}  // namespace zandurex
