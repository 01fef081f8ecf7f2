#include "AutoKeyboard/LexiconLoading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "AutoKeyboard/LayoutFixCore.h"
#include "concurrency/ManualMainQueue.h"
#include "resources/FolderResourceBundle.h"

namespace zandurex {
namespace {

namespace fs = std::filesystem;

// A resource folder with "Lexicon/<language>.fst" copied from the given
// fixtures; a language without a fixture has no file.
fs::path resourceFolder(const std::string& name, const std::map<std::string, std::string>& fixtures) {
  const auto folder = fs::path(testing::TempDir()) / name;
  fs::remove_all(folder);
  fs::create_directories(folder / "Lexicon");
  for (const auto& [language, fixture] : fixtures) {
    fs::copy_file(fs::path(ZANDUREX_SOURCE_DIR) / "tests/fixtures/layout_fix" / fixture,
                  folder / "Lexicon" / (language + ".fst"));
  }
  return folder;
}

// The load posts its end to the main queue exactly once.
void finishLoad(ManualMainQueue& queue) {
  while (queue.drain() == 0) std::this_thread::yield();
}

struct LoadCase {
  const char* name;
  std::map<std::string, std::string> fixtures;
  std::vector<std::string> logged;
};

class LexiconLoadingCases : public testing::TestWithParam<LoadCase> {};

TEST_P(LexiconLoadingCases, LoadsEveryLanguageAndLogsEachFailure) {
  const auto& c = GetParam();
  ManualMainQueue queue;
  auto core = std::make_shared<LayoutFixCore>();
  std::vector<std::string> lines;
  LexiconLoading loading(core,
                         LexiconLoading::fromResources(std::make_shared<FolderResourceBundle>(
                             resourceFolder(c.name, c.fixtures))),
                         queue, [&](const std::string& line) { lines.push_back(line); });

  loading.loadOnce();
  finishLoad(queue);
  EXPECT_EQ(lines, c.logged);
}

// The core answers true only once it has installed a set, so a language
// that is not logged is in the core.
INSTANTIATE_TEST_SUITE_P(
    LexiconLoading, LexiconLoadingCases,
    testing::Values(
        LoadCase{"all_present",
                 {{"en", "en_small.fst"}, {"ru", "ru_small.fst"}, {"uk", "ru_small.fst"}},
                 {}},
        LoadCase{"uk_missing",
                 {{"en", "en_small.fst"}, {"ru", "ru_small.fst"}},
                 {"autokeyboard: word forms not loaded for uk"}},
        LoadCase{"none_present", {}, {"autokeyboard: word forms not loaded for en",
                                          "autokeyboard: word forms not loaded for ru",
                                          "autokeyboard: word forms not loaded for uk"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LexiconLoadingTest, BytesTheCoreRefusesAreLoggedAndTheOthersStillLoad) {
  ManualMainQueue queue;
  auto core = std::make_shared<LayoutFixCore>();
  const auto folder = resourceFolder("refused", {{"en", "en_small.fst"}, {"uk", "ru_small.fst"}});
  std::ofstream(folder / "Lexicon/ru.fst", std::ios::binary) << "not a word set";
  std::vector<std::string> lines;
  LexiconLoading loading(core, LexiconLoading::fromResources(std::make_shared<FolderResourceBundle>(folder)), queue,
                         [&](const std::string& line) { lines.push_back(line); });

  loading.loadOnce();
  finishLoad(queue);
  EXPECT_EQ(lines, std::vector<std::string>{"autokeyboard: word forms not loaded for ru"});
}

TEST(LexiconLoadingTest, LoadsOnlyOnceHoweverOftenWatchingStarts) {
  ManualMainQueue queue;
  auto core = std::make_shared<LayoutFixCore>();
  std::atomic<int> reads = 0;
  LexiconLoading loading(
      core,
      [&](const std::string&) {
        ++reads;
        return std::optional<std::string>();
      },
      queue, [](const std::string&) {});

  loading.loadOnce();
  finishLoad(queue);
  loading.loadOnce();
  loading.loadOnce();
  EXPECT_EQ(queue.drain(), 0u);
  EXPECT_EQ(reads.load(), 3);
}

TEST(LexiconLoadingTest, ALoaderGoneBeforeTheEndLogsNothingButTheLoadGoesOn) {
  ManualMainQueue queue;
  auto core = std::make_shared<LayoutFixCore>();
  std::atomic<int> reads = 0;
  std::vector<std::string> lines;
  {
    LexiconLoading loading(
        core,
        [&](const std::string&) {
          ++reads;
          return std::optional<std::string>();
        },
        queue, [&](const std::string& line) { lines.push_back(line); });
    loading.loadOnce();
  }
  finishLoad(queue);
  EXPECT_EQ(reads.load(), 3);
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace zandurex
