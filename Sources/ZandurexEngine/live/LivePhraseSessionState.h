#pragma once
// The fuse shared by the phrase sessions of one meeting or subtitle session:
// three failed recurrent drafts in a row, or a median above 600 ms over the
// last five drafts, trip it for good, and every later phrase goes without
// recurrent drafts. Also numbers the phrases that use them. Any thread.
#include <cstdint>
#include <deque>
#include <mutex>

namespace zandurex {

class LivePhraseSessionState {
 public:
  bool isTripped() const;
  void recordSuccess(double durationMilliseconds);
  void recordFailure();
  void trip();
  // 1, 2, 3, …
  std::int64_t nextChunkID();

 private:
  mutable std::mutex mutex_;
  bool isTripped_ = false;
  std::int64_t consecutiveFailures_ = 0;
  std::deque<double> durations_;  // the latest five at most
  std::int64_t chunkID_ = 0;
};

}  // namespace zandurex
