#pragma once
// A driver whose every operation waits until the test answers it, so a test
// decides when checks, downloads, cancellations and removals end.
#include <exception>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

#include "downloads/DownloadDriver.h"

namespace zandurex::test {

class FakeDownloadDriver {
 public:
  struct Download {
    std::stop_token stop;
    ProgressCallback progress;
    std::function<void(std::exception_ptr)> done;
  };

  explicit FakeDownloadDriver(DownloadQueue queue = DownloadQueue::parallel()) : queue_(std::move(queue)) {}

  DownloadDriver driver() {
    DownloadDriver driver;
    driver.queue = queue_;
    driver.check = [this](std::function<void(bool)> done) { checks.push_back(std::move(done)); };
    driver.download = [this](std::stop_token stop, ProgressCallback progress,
                             std::function<void(std::exception_ptr)> done) {
      downloads.push_back({stop, std::move(progress), std::move(done)});
    };
    driver.cancel = [this](std::function<void()> done) {
      ++cancels;
      done();
    };
    driver.remove = [this](std::function<void()> done) { removals.push_back(std::move(done)); };
    return driver;
  }

  // Answers the oldest unanswered check.
  void answerCheck(bool installed) {
    auto done = std::move(checks.front());
    checks.erase(checks.begin());
    done(installed);
  }

  // Ends the most recent download.
  void finishDownload(std::exception_ptr error = nullptr) { downloads.back().done(error); }

  std::vector<std::function<void(bool)>> checks;
  std::vector<Download> downloads;
  std::vector<std::function<void()>> removals;
  int cancels = 0;

 private:
  DownloadQueue queue_;
};

}  // namespace zandurex::test
