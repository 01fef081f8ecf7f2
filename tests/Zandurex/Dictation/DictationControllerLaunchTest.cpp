#include <optional>
#include <stdexcept>
#include <string>

#include "Dictation/DictationControllerHarness.h"

namespace zandurex::test {
namespace {

struct LaunchRow {
  std::string name;
  bool installed;
  bool atLaunch;  // start() rather than the onboarding's prefetch
  std::optional<std::string> journalLine;
  int loads;
};

class DictationLaunchTest : public DictationControllerTest, public ::testing::WithParamInterface<LaunchRow> {};

TEST_P(DictationLaunchTest, ModelsArePreparedInTheBackground) {
  const auto& row = GetParam();
  modelInstalled = row.installed;
  downloadFailure = std::make_exception_ptr(std::runtime_error("сеть недоступна"));
  refreshModels();
  row.atLaunch ? controller->start() : controller->prefetchModelsForFirstRun();
  // Done once the line is written, the model loaded, or its download failed.
  ASSERT_TRUE(drainUntil([&] {
    if (row.journalLine) return !journalLines.empty();
    if (row.loads > 0) return recognizer.prepareCount() == row.loads;
    return downloads->state(DownloadResource::parakeet).kind() == DownloadState::Kind::failed;
  }));
  queue.drain();
  EXPECT_EQ(recognizer.prepareCount(), row.loads);
  if (row.journalLine) {
    EXPECT_EQ(journalLines, std::vector<std::string>{*row.journalLine});
  } else {
    EXPECT_TRUE(journalLines.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DictationLaunchTest,
    ::testing::Values(
        LaunchRow{"LaunchLoadsAnInstalledModel", true, true,
                  "прогрев при запуске: модель распознавания — всего 0.0 с, открытие в память 0.0 с", 1},
        LaunchRow{"LaunchWithoutTheModelSaysSo", false, true,
                  "прогрев при запуске: модель распознавания — всего 0.0 с, открытие в память не дошли", 0},
        LaunchRow{"PrefetchLoadsSilently", true, false, std::nullopt, 1},
        LaunchRow{"PrefetchWithoutTheModelIsSilent", false, false, std::nullopt, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zandurex::test
