#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "files/LocalDocumentFile.h"
#include "hotkeys/HotkeyBindingsStore.h"

namespace zandurex {
namespace {

class NoOlderSettings final : public LegacyHotkeyHomes {
 public:
  HotkeyBindings::Legacy legacyHotkeys() const override { return {}; }
  HotkeyBindings::ConflictInput hotkeyConflictInput() const override { return {}; }
  void mirrorHotkeys(const HotkeyBindings::Legacy&) override {}
};

class LocalDocumentFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("zandurex-document-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::vector<std::string> namesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path folder_;
};

TEST_F(LocalDocumentFileTest, StoreWritesTheCanonicalFileIntoAMissingFolder) {
  const auto path = folder_ / HotkeyBindingsStore::fileName;
  NoOlderSettings homes;
  HotkeyBindingsStore store(std::make_unique<LocalDocumentFile>(path), homes);
  EXPECT_EQ(store.set({std::nullopt, TriggerGesture::tap, 250}, GestureActionID{"meeting"}).outcome,
            HotkeyBindingsStore::Outcome::saved);
  const auto written = LocalDocumentFile(path).read();
  ASSERT_TRUE(written);
  EXPECT_EQ(HotkeyBindings::readCanonical(*written), store.bindings());
  EXPECT_EQ(namesInFolder(), std::vector<std::string>{"hotkey-bindings.json"});
}

TEST_F(LocalDocumentFileTest, UnreadableFileIsKeptAsideWithATimeStamp) {
  std::filesystem::create_directories(folder_);
  const auto path = folder_ / HotkeyBindingsStore::fileName;
  std::ofstream(path) << "{broken";
  NoOlderSettings homes;
  HotkeyBindingsStore store(std::make_unique<LocalDocumentFile>(path), homes);
  store.set({std::nullopt, TriggerGesture::tap, 250}, GestureActionID{"meeting"});
  const auto names = namesInFolder();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "hotkey-bindings.json");
  EXPECT_TRUE(names[1].starts_with("hotkey-bindings.json.") && names[1].ends_with(".unreadable")) << names[1];
  EXPECT_EQ(LocalDocumentFile(folder_ / names[1]).read(), "{broken");
}

}  // namespace
}  // namespace zandurex
