// Whether an earlier installation left data, and the login item, over real
// folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "App/InstallationHistory.h"
#include "App/LaunchAtLogin.h"

namespace zandurex::test {
namespace {

namespace fs = std::filesystem;

class TemporaryFolder {
 public:
  TemporaryFolder() {
    char pattern[] = "/tmp/zandurex-services-XXXXXX";
    path_ = ::mkdtemp(pattern);
  }
  ~TemporaryFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct HistoryRow {
  std::string name;
  std::optional<std::string> defaults;  // none: no defaults file
  bool supportFolder;
  bool expected;
};

class ExistingData : public testing::TestWithParam<HistoryRow> {};

TEST_P(ExistingData, DefaultsWithAnEntryOrTheSupportFolder) {
  const TemporaryFolder root;
  const auto defaults = root.path() / "defaults.json";
  const auto support = root.path() / "support";
  if (GetParam().defaults) std::ofstream(defaults) << *GetParam().defaults;
  if (GetParam().supportFolder) fs::create_directory(support);
  EXPECT_EQ(InstallationHistory::hasExistingData(defaults, support), GetParam().expected);
}

const HistoryRow kHistoryRows[] = {
    {"FreshAccount", std::nullopt, false, false},
    {"EmptyDefaultsDomain", "{}", false, false},
    {"UnreadableDefaults", "{not json", false, false},
    {"OneKeyWithoutFolder", R"({"historyFontSize": 14})", false, true},
    {"FolderAlone", std::nullopt, true, true},
};

INSTANTIATE_TEST_SUITE_P(InstallationHistory, ExistingData, testing::ValuesIn(kHistoryRows),
                         [](const auto& info) { return info.param.name; });

struct RecordingJournal {
  std::vector<std::string> lines;
  std::function<void(std::string)> sink() {
    return [this](std::string line) { lines.push_back(std::move(line)); };
  }
};

TEST(LaunchAtLoginTest, WritesAndRemovesTheAutostartEntry) {
  const TemporaryFolder root;
  const auto entry = root.path() / "autostart" / "com.zandurex.app.desktop";
  RecordingJournal journal;
  ASSERT_TRUE(LaunchAtLogin::setEnabled(true, journal.sink(), entry));
  std::ifstream written(entry);
  const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(text.starts_with("[Desktop Entry]\nType=Application\n")) << text;
  // Also without a QApplication: the entry names this very program.
  EXPECT_NE(text.find("\nExec=" + fs::read_symlink("/proc/self/exe").string() + "\n"), std::string::npos) << text;
  EXPECT_TRUE(LaunchAtLogin::setEnabled(false, journal.sink(), entry));
  EXPECT_FALSE(fs::exists(entry));
  EXPECT_TRUE(journal.lines.empty());
}

TEST(LaunchAtLoginTest, FailureIsOneJournalLineAndFalse) {
  const TemporaryFolder root;
  std::ofstream(root.path() / "autostart") << "a file where the folder should be";
  RecordingJournal journal;
  EXPECT_FALSE(LaunchAtLogin::setEnabled(true, journal.sink(), root.path() / "autostart" / "entry.desktop"));
  ASSERT_EQ(journal.lines.size(), 1u);
  EXPECT_TRUE(journal.lines[0].starts_with("автозапуск: не удалось включить — ")) << journal.lines[0];
}

TEST(LaunchAtLoginTest, EntryFollowsTheConfigHome) {
  ::setenv("XDG_CONFIG_HOME", "/tmp/config-home", 1);
  EXPECT_EQ(LaunchAtLogin::entryFile(), fs::path("/tmp/config-home/autostart/com.zandurex.app.desktop"));
  ::setenv("XDG_CONFIG_HOME", "relative", 1);
  ::setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(LaunchAtLogin::entryFile(), fs::path("/home/someone/.config/autostart/com.zandurex.app.desktop"));
}

}  // namespace
}  // namespace zandurex::test
