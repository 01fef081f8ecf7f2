#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Dictation/DictationControllerHarness.h"
#include "HUD/DictationHUDPanel.h"
#include "concurrency/CancellationError.h"

namespace zandurex::test {
namespace {

struct ReadinessRow {
  std::string name;
  bool installed;
  std::exception_ptr downloadFailure;
  std::exception_ptr loadFailure;
  // The panel's message; "download" stands for the download's own failure text.
  std::optional<std::string> message;
  std::vector<std::string> journal;
};

class DictationReadinessTest : public DictationControllerTest, public ::testing::WithParamInterface<ReadinessRow> {};

TEST_P(DictationReadinessTest, ModelThatIsNotReadyGivesNoPieceAndIsReported) {
  const auto& row = GetParam();
  modelInstalled = row.installed;
  downloadFailure = row.downloadFailure;
  recognizer.failLoads(row.loadFailure);
  refreshModels();
  startRecording();
  controller->recognize(chunk(1));
  ASSERT_TRUE(drainUntil([&] { return controller->recognitionFailed(); }));

  auto expectedMessage = row.message;
  if (expectedMessage == "download") {
    expectedMessage = downloads->state(DownloadResource::parakeet).reason();
    EXPECT_FALSE(expectedMessage->empty());
  }
  EXPECT_EQ(controller->indicator().status().messageKey, expectedMessage);
  auto expectedJournal = row.journal;
  if (row.message == "download") {
    expectedJournal.push_back("надиктовка: модели распознавания не готовы — downloadFailed(text: " + *expectedMessage + ")");
  }
  for (const auto& line : expectedJournal) EXPECT_TRUE(journalHas(line)) << line;
  EXPECT_TRUE(recognizer.startedChunks().empty());
  EXPECT_TRUE(controller->pieces().empty());
  EXPECT_EQ(admission.releases, 0) << "the claim is held through the two-second hold";

  queue.advance(std::chrono::milliseconds(2000));
  EXPECT_EQ(admission.releases, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, DictationReadinessTest,
    ::testing::Values(
        ReadinessRow{"DownloadFails",
                     false,
                     std::make_exception_ptr(std::runtime_error("сеть недоступна")),
                     nullptr,
                     "download",
                     {}},
        ReadinessRow{"LoadFails",
                     true,
                     nullptr,
                     std::make_exception_ptr(std::runtime_error("файл повреждён")),
                     "hud.recognitionLoadFailed",
                     {"надиктовка: модель не открылась в память — файл повреждён",
                      "надиктовка: модели распознавания не готовы — loadFailed"}},
        ReadinessRow{"LoadCancelled",
                     true,
                     nullptr,
                     std::make_exception_ptr(CancellationError()),
                     std::nullopt,
                     {"надиктовка: модели распознавания не готовы — cancelled"}}),
    [](const auto& info) { return info.param.name; });

// After a failed chunk the chain waits two seconds; the next chunk that
// finds the model ready clears the failure from the panel.
TEST_F(DictationControllerTest, NextChunkWaitsOutTheHoldAndClearsTheFailure) {
  recognizer.failLoads(std::make_exception_ptr(std::runtime_error("файл повреждён")));
  startRecording();
  controller->recognize(chunk(1));
  controller->recognize(chunk(2));
  ASSERT_TRUE(drainUntil([&] { return controller->recognitionFailed(); }));
  recognizer.failLoads(nullptr);
  queue.drain();
  EXPECT_EQ(recognizer.prepareCount(), 1) << "the second chunk waits behind the hold";

  queue.advance(std::chrono::milliseconds(2000));
  ASSERT_TRUE(drainUntil([&] { return controller->pieces().size() == 1; }));
  EXPECT_EQ(controller->pieces(), std::vector<std::string>{"chunk 2"});
  EXPECT_EQ(controller->indicator().status().messageKey, std::nullopt);
  EXPECT_TRUE(controller->recognitionFailed()) << "stays set for the rest of the dictation";
}

TEST_F(DictationControllerTest, CancelCutsTheHoldShortAndReleasesTheClaimOnce) {
  recognizer.failLoads(std::make_exception_ptr(std::runtime_error("файл повреждён")));
  startRecording();
  controller->recognize(chunk(1));
  ASSERT_TRUE(drainUntil([&] { return controller->recognitionFailed(); }));
  controller->cancelRecording();
  EXPECT_EQ(admission.releases, 1);
  queue.advance(std::chrono::milliseconds(2000));
  EXPECT_EQ(admission.releases, 1);
  EXPECT_EQ(admission.claims, 1);
}

TEST_F(DictationControllerTest, MissingModelIsDownloadedWhileThePanelSaysSo) {
  modelInstalled = false;
  holdDownloads = true;
  refreshModels();
  startRecording();
  controller->recognize(chunk(1));
  ASSERT_TRUE(drainUntil([&] { return downloadWaiting(); }));
  EXPECT_EQ(controller->indicator().currentStatusKey(), "hud.downloading.parakeet");

  finishDownload();
  ASSERT_TRUE(drainUntil([&] { return controller->pieces().size() == 1; }));
  EXPECT_NE(controller->indicator().currentStatusKey(), "hud.downloading.parakeet");
  EXPECT_EQ(downloads->state(DownloadResource::parakeet).kind(), DownloadState::Kind::ready);
  EXPECT_FALSE(controller->recognitionFailed());
}

}  // namespace
}  // namespace zandurex::test
