#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "AutoKeyboard/AutoKeyboardStore.h"
#include "files/LocalDocumentFile.h"
#include "support/TemporaryFolder.h"

namespace zandurex {
namespace {

using Outcome = AutoKeyboardStore::UpdateOutcome;

class AutoKeyboardStoreTest : public testing::Test {
 protected:
  std::filesystem::path folder() const { return temporary_ / "support" / "com.zandurex.app"; }
  std::filesystem::path file() const { return folder() / AutoKeyboardStore::fileName; }

  std::unique_ptr<AutoKeyboardStore> makeStore() const {
    return std::make_unique<AutoKeyboardStore>(std::make_unique<LocalDocumentFile>(file()));
  }

  void writeFile(std::string_view text) const {
    std::filesystem::create_directories(folder());
    std::ofstream(file(), std::ios::binary) << text;
  }

  std::string readFile(const std::filesystem::path& path) const {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  }

  AutoKeyboardSettings settingsInFile() const {
    return AutoKeyboardSettings::decoded(JSONValue::decode(readFile(file())));
  }

  std::vector<std::filesystem::path> keptAside() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
      if (entry.path().filename().string().ends_with(".unreadable")) found.push_back(entry.path());
    }
    return found;
  }

  test::TemporaryFolder temporary_;
};

void disable(AutoKeyboardSettings& settings) { settings.enabled = false; }

TEST_F(AutoKeyboardStoreTest, FirstStartUsesTheDefaultsAndTheFirstChangeCreatesFolderAndFile) {
  auto store = makeStore();
  EXPECT_EQ(store->settings(), AutoKeyboardSettings::defaults());
  EXPECT_FALSE(std::filesystem::exists(folder()));

  EXPECT_EQ(store->update(disable), Outcome::saved);
  EXPECT_FALSE(store->settings().enabled);
  EXPECT_EQ(settingsInFile(), store->settings());
  // Compact, with the keys sorted at every level.
  const auto text = readFile(file());
  EXPECT_EQ(text, JSONValue::decode(text).serialized());
}

TEST_F(AutoKeyboardStoreTest, AChangeThatIsNoChangeWritesAndAnnouncesNothing) {
  auto store = makeStore();
  int announced = 0;
  const auto token = store->observeSettings([&](const AutoKeyboardSettings&) { ++announced; });

  EXPECT_EQ(store->update([](AutoKeyboardSettings&) {}), Outcome::unchanged);
  EXPECT_FALSE(std::filesystem::exists(file()));

  ASSERT_EQ(store->update([](auto& s) { s.doubleTapSeconds = 0.6; }), Outcome::saved);
  const auto written = std::filesystem::last_write_time(file());
  announced = 0;
  // Clamped back to the value already held.
  EXPECT_EQ(store->update([](auto& s) { s.doubleTapSeconds = 5; }), Outcome::unchanged);
  EXPECT_EQ(std::filesystem::last_write_time(file()), written);
  EXPECT_EQ(announced, 0);
}

TEST_F(AutoKeyboardStoreTest, TheNormalisedValueIsStoredAndWritten) {
  auto store = makeStore();
  store->update([](auto& s) {
    s.doubleTapSeconds = 2;
    s.neverWords = {" Word "};
  });
  EXPECT_EQ(store->settings().doubleTapSeconds, 0.6);
  EXPECT_EQ(store->settings().neverWords, std::vector<std::string>{"word"});
  EXPECT_EQ(settingsInFile(), store->settings());
}

TEST_F(AutoKeyboardStoreTest, ObserversGetTheNewValueBeforeTheStoreHoldsItThenTheEnabledCallbackRunsOnce) {
  auto store = makeStore();
  std::vector<std::string> events;
  const auto token = store->observeSettings([&](const AutoKeyboardSettings& next) {
    events.push_back(next.enabled == store->settings().enabled ? "announced late" : "announced");
  });
  store->onEnabledChange = [&] { events.push_back(store->settings().enabled ? "enabled" : "disabled"); };

  store->update(disable);
  store->update([](auto& s) { s.sound = true; });
  EXPECT_EQ(events, (std::vector<std::string>{"announced", "disabled", "announced late"}));
}

// Starting from the defaults must not cost the user a file that could not be
// read: it stays untouched until the first save, which moves it aside first.
class UnusableFileTest : public AutoKeyboardStoreTest, public testing::WithParamInterface<std::string> {};

TEST_P(UnusableFileTest, IsLeftAloneAtStartAndKeptAsideBeforeTheFirstSave) {
  writeFile(GetParam());
  auto store = makeStore();
  EXPECT_EQ(store->settings(), AutoKeyboardSettings::defaults());
  EXPECT_EQ(readFile(file()), GetParam());

  EXPECT_EQ(store->update(disable), Outcome::saved);
  const auto aside = keptAside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readFile(aside.front()), GetParam());
  EXPECT_EQ(settingsInFile(), store->settings());

  store->update([](auto& s) { s.sound = true; });
  EXPECT_EQ(keptAside().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Contents, UnusableFileTest,
                         testing::Values("{", "", "\xff\xfe", R"({"toggleCombo": {"keyCode": 5}})"));

TEST_F(AutoKeyboardStoreTest, UndoKindsOfOtherHostsAreReadNotKeptAside) {
  writeFile(R"({"enabled": false, "undo": {"kind": "doublePrimary", "combo": null}})");
  auto store = makeStore();
  EXPECT_EQ(store->settings().undo.kind, AutoKeyboardSettings::Undo::Kind::doublePrimary);
  EXPECT_FALSE(store->settings().enabled);

  store->update([](auto& s) { s.sound = true; });
  EXPECT_TRUE(keptAside().empty());
  EXPECT_EQ(settingsInFile().undo.kind, AutoKeyboardSettings::Undo::Kind::doublePrimary);
}

TEST_F(AutoKeyboardStoreTest, AFailedSaveIsReportedWhileTheNewValueStands) {
  // A plain file where the folder should be: the folder cannot be made.
  std::filesystem::create_directories(folder().parent_path());
  std::ofstream(folder()) << "in the way";
  auto store = makeStore();
  bool announced = false;
  const auto token = store->observeSettings([&](const AutoKeyboardSettings&) { announced = true; });

  EXPECT_EQ(store->update(disable), Outcome::notSaved);
  EXPECT_FALSE(store->settings().enabled);
  EXPECT_TRUE(announced);
}

TEST_F(AutoKeyboardStoreTest, StoresDoNotSeeEachOtherUntilReload) {
  auto first = makeStore();
  auto second = makeStore();
  first->update(disable);
  EXPECT_TRUE(second->settings().enabled);

  second->reload();
  EXPECT_FALSE(second->settings().enabled);
}

TEST_F(AutoKeyboardStoreTest, ReloadingAFileBrokenFromOutsideFallsBackAndKeepsIt) {
  auto store = makeStore();
  store->update(disable);
  writeFile("not json");

  store->reload();
  EXPECT_EQ(store->settings(), AutoKeyboardSettings::defaults());
  store->update(disable);
  ASSERT_EQ(keptAside().size(), 1u);
  EXPECT_EQ(readFile(keptAside().front()), "not json");
}

}  // namespace
}  // namespace zandurex
