#pragma once
// Recognises a dictation window by window while the user speaks: samples go
// into a window recogniser, each of its updates is one finished window whose
// text and timings join a timed transcript, progress is published after every
// window, and finish returns the final text with the windows received and
// expected, so the caller can tell whether the windows cover the recording.
//
// Threading: every member may be called from any thread. feed, finish and
// cancel block while the recogniser works; cancel may come at any time, also
// while finish waits. Progress is published on the recogniser's thread, in
// window order, never after the session has closed.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "concurrency/Clocks.h"
#include "live/SlidingWindowRecognizing.h"
#include "live/SlidingWindowSettings.h"
#include "recognition/RecognizedAudio.h"
#include "window/SegmentCollector.h"

namespace zandurex {

struct DictationWindowProgress {
  std::string text;
  std::int64_t windows = 0;
  double textEndSeconds = 0;
  bool operator==(const DictationWindowProgress&) const = default;
};

struct DictationWindowOutcome {
  std::string text;
  RecognizedAudio collected;
  std::int64_t windows = 0;
  std::int64_t expectedWindows = 0;
  bool isComplete() const { return windows >= expectedWindows; }
};

class DictationWindowSession {
 public:
  using Clock = std::function<double()>;  // monotonic seconds
  using ProgressSink = std::function<void(const DictationWindowProgress&)>;

  static constexpr std::size_t feedPieceSamples = 1600;  // 0.1 s per call into the recogniser

  // Without settings no window is ever due or expected. With `ownsEngine`
  // closing the session also cleans the recogniser up.
  DictationWindowSession(std::shared_ptr<SlidingWindowRecognizing> engine, std::optional<SlidingWindowSettings> config,
                         bool ownsEngine, double pendingTimeoutSeconds, Clock now = &Clocks::monotonicSeconds,
                         ProgressSink onProgress = {});
  ~DictationWindowSession();

  DictationWindowSession(const DictationWindowSession&) = delete;
  DictationWindowSession& operator=(const DictationWindowSession&) = delete;

  static std::int64_t windowsDue(std::int64_t fedSamples, const SlidingWindowSettings& config);
  static std::int64_t windowsTotal(std::int64_t totalSamples, const SlidingWindowSettings& config);

  DictationWindowProgress progress() const;
  std::int64_t fedSamples() const;
  // A due window counts as pending for at most the pending timeout after the
  // wait for it began.
  bool isWindowPending() const;

  // Does nothing when started or closed; a recogniser that cannot start
  // closes the session and its error passes on.
  void start();
  // Ignored unless streaming.
  void feed(std::span<const float> samples);
  // Throws CancellationError when not streaming or cancelled meanwhile, and
  // the recogniser's errors (the session then closes).
  DictationWindowOutcome finish();
  void cancel();

 private:
  void handle(const StreamingTextUpdate& update);
  void markDueWindows();
  double rightEdgeSeconds(std::int64_t window) const;
  void close(bool cancelEngine);

  const std::shared_ptr<SlidingWindowRecognizing> engine_;
  const std::optional<SlidingWindowSettings> config_;
  const bool ownsEngine_;
  const double pendingTimeout_;
  const Clock now_;
  const ProgressSink onProgress_;

  mutable std::mutex mutex_;
  SegmentCollector collector_;
  bool isStarted_ = false;
  bool isFinishing_ = false;
  bool isClosed_ = false;
  std::int64_t fed_ = 0;
  std::int64_t windowCount_ = 0;
  DictationWindowProgress latest_;
  std::int64_t dueSeen_ = 0;
  std::optional<double> pendingSince_;
};

}  // namespace zandurex
