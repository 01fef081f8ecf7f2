#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "concurrency/MainQueue.h"
#include "downloads/DownloadManager.h"

namespace zandurex {

// Makes the transducer ("parakeet") and the voice-activity model ("vad")
// ready before the application recognises with its own models, retrying on
// the user's word after a failure. One preparation runs at a time and every
// caller that asks meanwhile shares it, so no caller is ever left waiting
// (there is room for exactly one Retry, not one per caller). A caller whose
// cancellation fires leaves with false; when the last caller has left, or on
// cancel(), the preparation stops and every remaining caller gets false.
//
// Threading: main thread only; completions run there. Journal lines are
// handed to `journal` ("подготовка распознавания: parakeet — готово за 12 с").
class RecognitionPreparationModel : public std::enable_shared_from_this<RecognitionPreparationModel> {
 public:
  using Journal = std::function<void(const std::string& line)>;

  static std::shared_ptr<RecognitionPreparationModel> create(MainQueue& mainQueue,
                                                             std::shared_ptr<DownloadManager> downloads,
                                                             Journal journal,
                                                             std::function<double()> clock = {});

  const std::vector<DownloadResource>& resources() const { return resources_; }
  DownloadManager& downloads() const { return *downloads_; }

  // Every resource is `ready` in the manager.
  bool isReady() const;
  // A failed attempt waits for retry() or cancel().
  bool isWaitingForRetry() const { return waitingForRetry_; }
  bool isPreparing() const { return preparing_; }

  // Completes with true when both are ready, false when cancelled.
  void prepare(std::stop_token cancellation, std::function<void(bool)> completion);
  // Starts a new attempt after a failure; nothing otherwise.
  void retry();
  // Ends the preparation: the attempt's waiters and the preload waiters of
  // both resources are withdrawn and every caller gets false.
  void cancel();

  // Runs after each change of isWaitingForRetry or isPreparing.
  void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

 private:
  struct Caller {
    std::function<void(bool)> completion;
    std::optional<std::stop_callback<std::function<void()>>> handler;
  };

  RecognitionPreparationModel(MainQueue& mainQueue, std::shared_ptr<DownloadManager> downloads, Journal journal,
                              std::function<double()> clock);

  void startAttempt();
  void attemptEnded(bool succeeded);
  void leave(std::uint64_t caller);
  void finish(bool result);
  void setWaiting(bool waiting);
  void changed();

  MainQueue& mainQueue_;
  std::shared_ptr<DownloadManager> downloads_;
  Journal journal_;
  std::function<double()> clock_;
  std::vector<DownloadResource> resources_;
  std::map<std::uint64_t, Caller> callers_;
  std::uint64_t nextCaller_ = 1;
  std::optional<std::stop_source> attempt_;
  bool preparing_ = false;
  bool waitingForRetry_ = false;
  bool wasCancelled_ = false;
  std::function<void()> onChange_;
};

}  // namespace zandurex
