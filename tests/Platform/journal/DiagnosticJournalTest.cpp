#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "ZandurexCore/support/TemporaryFolder.h"
#include "journal/DiagnosticJournal.h"
#include "logging/SystemLog.h"

namespace zandurex {
namespace {

constexpr double kNow = 1797495866.25;  // 2026-12-17 08:24:26 UTC

// Collects what reaches the system log.
struct CapturedLog {
  std::mutex mutex;
  std::vector<std::string> lines;
};

struct Journal : testing::Test {
  static void SetUpTestSuite() {
    setenv("TZ", "UTC", 1);
    tzset();
  }

  test::TemporaryFolder folder;
  std::filesystem::path file = folder.path() / "support" / "zandurex.log";
  std::shared_ptr<CapturedLog> captured = std::make_shared<CapturedLog>();

  void SetUp() override {
    SystemLog::install([captured = captured](std::string_view category, LogLevel, std::string_view message) {
      std::lock_guard lock(captured->mutex);
      captured->lines.push_back(std::string(category) + ": " + std::string(message));
    });
  }
  void TearDown() override { SystemLog::install(nullptr); }

  std::vector<std::string> systemLog() {
    std::lock_guard lock(captured->mutex);
    return captured->lines;
  }

  std::unique_ptr<DiagnosticJournal> journal(DiagnosticJournal::Start start) {
    return std::make_unique<DiagnosticJournal>(file, start, [] { return kNow; });
  }

  void prepareFile(const std::string& contents) {
    std::filesystem::create_directories(file.parent_path());
    test::writeFile(file, contents);
  }
};

TEST_F(Journal, RecordingOffWritesNothingAnywhere) {
  auto off = journal(DiagnosticJournal::Start::off);
  off->log("счётчики: 3 шт.");
  off->markLaunch("Zandurex 0.1.0");
  off->startFresh("журнал очищен");
  off->flush();
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_TRUE(systemLog().empty());
}

TEST_F(Journal, StartingOffDeletesTheFileRecordingOrUndecidedKeepsIt) {
  prepareFile("old\n");
  journal(DiagnosticJournal::Start::recording)->flush();
  EXPECT_EQ(test::readFile(file), "old\n");
  auto undecided = journal(DiagnosticJournal::Start::undecided);
  undecided->log("not yet");
  undecided->flush();
  EXPECT_EQ(test::readFile(file), "old\n");
  journal(DiagnosticJournal::Start::off)->flush();
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(Journal, SwitchingOnCreatesNothingUntilTheFirstLine) {
  auto recording = journal(DiagnosticJournal::Start::off);
  recording->setRecordingEnabled(true);
  EXPECT_FALSE(std::filesystem::exists(file));
  recording->log("система: экран заблокирован");
  recording->flush();
  EXPECT_EQ(test::readFile(file), "08:24:26  система: экран заблокирован\n");
  EXPECT_EQ(systemLog(), std::vector<std::string>{"app: система: экран заблокирован"});
}

TEST_F(Journal, LaunchMarkerAndFreshStart) {
  auto recording = journal(DiagnosticJournal::Start::recording);
  recording->markLaunch("Zandurex 0.1.0");
  recording->flush();
  EXPECT_EQ(test::readFile(file), "=== Zandurex 0.1.0 2026-12-17 08:24:26 ===\n");
  recording->startFresh("журнал очищен");
  recording->flush();
  EXPECT_EQ(test::readFile(file), "=== журнал очищен ===\n");
  EXPECT_EQ(systemLog(), (std::vector<std::string>{"app: Zandurex 0.1.0", "app: журнал очищен"}));
}

TEST_F(Journal, MultiLineMessageIsStampedOnce) {
  auto recording = journal(DiagnosticJournal::Start::recording);
  recording->log("a\nb");
  recording->flush();
  EXPECT_EQ(test::readFile(file), "08:24:26  a\nb\n");
}

TEST_F(Journal, FileDeletedBySomeoneElseIsMadeAgain) {
  auto recording = journal(DiagnosticJournal::Start::recording);
  recording->log("one");
  recording->flush();
  std::filesystem::remove(file);
  recording->log("two");
  recording->flush();
  EXPECT_EQ(test::readFile(file), "08:24:26  two\n");
}

TEST_F(Journal, SwitchingOffWritesWhatWasQueuedThenDeletesTheFile) {
  auto recording = journal(DiagnosticJournal::Start::recording);
  for (int i = 0; i < 100; ++i) recording->log("line " + std::to_string(i));
  recording->setRecordingEnabled(false);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(systemLog().size(), 100u);
  recording->log("after");
  recording->flush();
  EXPECT_FALSE(std::filesystem::exists(file));
}

// A file of `lines` lines and exactly `bytes` bytes, ending with a line feed.
std::string fileOf(std::size_t bytes, int lines) {
  std::string text;
  for (int i = 1; i <= lines; ++i) text += "n" + std::to_string(i) + "\n";
  text.insert(0, bytes - text.size(), 'x');  // the first line carries the padding
  return text;
}

struct CapRow {
  std::string name;
  std::size_t bytes;
  int lines;
  bool cut;
};

class JournalCap : public Journal, public testing::WithParamInterface<CapRow> {};

TEST_P(JournalCap, CutsToTheLastLinesBeforeTheNextLine) {
  const auto& row = GetParam();
  const std::string before = fileOf(row.bytes, row.lines);
  prepareFile(before);
  auto recording = journal(DiagnosticJournal::Start::recording);
  recording->log("new");
  recording->flush();
  std::string kept = before;
  if (row.cut) {
    kept.clear();  // the padded first lines are gone: n10001 to n30000 stay
    for (int i = row.lines - 19'999; i <= row.lines; ++i) kept += "n" + std::to_string(i) + "\n";
  }
  EXPECT_EQ(test::readFile(file), kept + "08:24:26  new\n");
}

const CapRow kCapRows[] = {
    {"AtTheCapNotCut", 5'242'880, 30'000, false},
    {"OneByteOverCut", 5'242'881, 30'000, true},
    {"OverWithFewLinesRewrittenUnchanged", 5'242'881, 20'000, false},
};

INSTANTIATE_TEST_SUITE_P(Diagnostics, JournalCap, testing::ValuesIn(kCapRows),
                         [](const auto& info) { return info.param.name; });

TEST_F(Journal, FileThatIsNotUtf8IsNeverCut) {
  std::string before = fileOf(5'242'881, 30'000);
  before[10] = '\xff';
  prepareFile(before);
  auto recording = journal(DiagnosticJournal::Start::recording);
  recording->log("new");
  recording->flush();
  EXPECT_EQ(test::readFile(file), before + "08:24:26  new\n");
}

TEST_F(Journal, LinesFromManyThreadsKeepTheirOrderAndNeverInterleave) {
  constexpr int kThreads = 8;
  constexpr int kLines = 400;
  auto recording = journal(DiagnosticJournal::Start::recording);
  {
    std::vector<std::jthread> writers;
    for (int t = 0; t < kThreads; ++t) {
      writers.emplace_back([&recording, t] {
        for (int i = 0; i < kLines; ++i) recording->log("t" + std::to_string(t) + " " + std::to_string(i) + " end");
      });
    }
  }
  recording->flush();
  std::istringstream lines(test::readFile(file));
  const std::regex whole(R"(08:24:26  t(\d+) (\d+) end)");
  std::vector<int> next(kThreads, 0);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, whole)) << line;
    const int thread = std::stoi(match[1]);
    EXPECT_EQ(std::stoi(match[2]), next[thread]++) << line;
  }
  EXPECT_EQ(count, kThreads * kLines);
}

}  // namespace
}  // namespace zandurex
