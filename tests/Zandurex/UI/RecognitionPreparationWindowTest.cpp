// The preparation window over a real download manager whose drivers the test
// answers, on Qt's offscreen platform (no display needed).
#include "RecognitionPreparationWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "ZandurexCore/downloads/FakeDownloadDriver.h"
#include "concurrency/QtMainQueue.h"

namespace zandurex {
namespace {

using test::FakeDownloadDriver;

// Never destroyed: Qt's test input device must not outlive it at exit.
QApplication& application() {
  static int argc = 1;
  static char name[] = "preparation-window-test";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* const app = new QApplication(argc, argv);
  return *app;
}

void settle() {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

class RecognitionPreparationWindowTest : public testing::Test {
 protected:
  RecognitionPreparationWindowTest() {
    application();
    manager = DownloadManager::create(
        queue, {DownloadResource::parakeet, DownloadResource::vad},
        {{DownloadResource::parakeet, parakeet.driver()}, {DownloadResource::vad, vad.driver()}});
    controller.emplace(queue, manager, [this](const std::string& line) { journal.push_back(line); },
                       [](std::string_view key) { return "[" + std::string(key) + "]"; },
                       OpeningMemory{[this] { return lastOpening; }, [this](int seconds) { lastOpening = seconds; }});
  }

  void prepare() {
    controller->prepare({}, [this](bool ready) { result = ready; });
    settle();
  }

  QtMainQueue queue;
  FakeDownloadDriver parakeet, vad;
  std::shared_ptr<DownloadManager> manager;
  std::optional<RecognitionPreparationWindowController> controller;
  std::vector<std::string> journal;
  std::optional<bool> result;
  int lastOpening = 0;
};

TEST_F(RecognitionPreparationWindowTest, ReadyResourcesNeedNoWindow) {
  manager->refresh({DownloadResource::parakeet, DownloadResource::vad});
  parakeet.answerCheck(true);
  settle();  // the checks run one after another
  vad.answerCheck(true);
  settle();
  prepare();
  EXPECT_EQ(result, true);
  EXPECT_EQ(controller->window(), nullptr);
  EXPECT_TRUE(journal.empty());
}

TEST_F(RecognitionPreparationWindowTest, WindowShowsProgressAndClosesWhenReady) {
  prepare();
  auto* window = controller->window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "[recognitionPreparation.windowTitle]");
  EXPECT_FALSE(window->retryButton().isVisible());

  parakeet.downloads.back().progress(0.42);
  settle();
  EXPECT_EQ(window->row(0).status().text(), "[downloads.status.downloading] 42%");
  EXPECT_EQ(window->row(0).bar().value(), 420);

  parakeet.finishDownload();
  vad.finishDownload();
  settle();
  EXPECT_EQ(result, true);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(RecognitionPreparationWindowTest, FailureOffersRetryOnReturn) {
  prepare();
  auto* window = controller->window();
  parakeet.finishDownload(std::make_exception_ptr(std::runtime_error("broken")));
  vad.finishDownload();
  settle();
  EXPECT_TRUE(window->retryButton().isVisible());
  EXPECT_EQ(window->row(0).status().text(), "[downloads.status.failed]");

  QTest::keyClick(window, Qt::Key_Return);
  settle();
  ASSERT_EQ(parakeet.downloads.size(), 2u);
  EXPECT_FALSE(window->retryButton().isVisible());
  parakeet.finishDownload();
  settle();
  EXPECT_EQ(result, true);
}

TEST_F(RecognitionPreparationWindowTest, ClosingTheWindowGivesUpAndALaterCallShowsItAgain) {
  prepare();
  auto* window = controller->window();
  window->close();
  settle();
  parakeet.finishDownload(std::make_exception_ptr(std::runtime_error("stopped")));
  vad.finishDownload(std::make_exception_ptr(std::runtime_error("stopped")));
  settle();
  parakeet.answerCheck(false);
  vad.answerCheck(false);
  settle();
  EXPECT_EQ(result, false);
  EXPECT_FALSE(window->isVisible());

  result.reset();
  prepare();
  EXPECT_EQ(controller->window(), window);
  EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace zandurex
