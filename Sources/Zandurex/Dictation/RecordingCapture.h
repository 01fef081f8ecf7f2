#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace zandurex {

class AudioCapture;
class AudioSourceLister;
class BlockConverting;
class DictationMicrophoneCache;
class MainQueue;
class PlaybackFading;
class SpeechChunkBuffer;

// The microphone side of one dictation at a time: opens the dictation
// microphone, runs one capture attempt, moves every block off the capture's
// thread through a bounded stream (the oldest block gives way when the reader
// falls behind), converts it to 16 kHz mono float on a worker, hands the
// samples to the main thread in capture order, announces the first real
// sound and, at the end, stops at once or after listening to the tail of the
// user's speech. One instance lives as long as the application.
//
// Main thread only; the main queue runs every callback given here.
class RecordingCapture {
 public:
  // Runs at the first block holding real sound; calls done once its
  // announcement (the start sound) has finished. The token is cut when the
  // attempt is released, after which done may be skipped.
  using FirstSound = std::function<void(std::stop_token released, std::function<void()> done)>;
  // Takes each array of 16 kHz mono samples, in capture order.
  using SamplesHandler = std::function<void(std::vector<float>)>;
  // Called with the time listened after the release.
  using Drained = std::function<void(std::chrono::milliseconds listened)>;

  // Blocks that may wait unread before the oldest gives way.
  static constexpr std::size_t defaultStreamCapacity = 1000;

  // The queue and the fader outlive the capture.
  RecordingCapture(MainQueue& mainQueue, PlaybackFading& playbackFader,
                   std::size_t streamCapacity = defaultStreamCapacity);
  // Stops a running attempt at once.
  ~RecordingCapture();

  RecordingCapture(const RecordingCapture&) = delete;
  RecordingCapture& operator=(const RecordingCapture&) = delete;

  // Opens the dictation microphone (the remembered resolution, with one
  // fresh retry when it no longer opens). Throws SystemFailure; any thread.
  static std::shared_ptr<AudioCapture> makeInputCapture(
      const std::optional<std::string>& preferredUID, const AudioSourceLister& sources,
      DictationMicrophoneCache& microphones);

  // Begins an attempt, replacing any earlier one. Throws what the capture's
  // start throws (the attempt is then stopped), or CancellationError when a
  // stop was requested through `cancel` meanwhile.
  void start(std::shared_ptr<AudioCapture> capture, std::unique_ptr<BlockConverting> converter,
             std::shared_ptr<SpeechChunkBuffer> chunkBuffer,
             std::int64_t playbackAttenuationPercent, FirstSound onFirstSound,
             SamplesHandler onSamples, std::stop_token cancel = {});

  // Stops the attempt after the release tail: the grace, then 50 ms steps
  // while speech goes on (at most the extra maximum). Every block captured
  // before the stop reaches the samples handler before done runs. Without
  // an attempt done gets zero at once. A stop request on `cancel` ends the
  // tail early; the attempt is still stopped and drained.
  void stopAndDrain(Drained done, std::stop_token cancel = {});

  // Stops the running attempt at once; blocks still queued are dropped.
  // Does nothing without an attempt or when it is already released.
  void stopNow();

  // An attempt runs and is not released.
  bool isCapturing() const;

  // The one-line journal text for a failed start.
  static std::string describeStartFailure(std::exception_ptr error);

  // Journals a tail that went past the grace; `who` names the kind of
  // session ("надиктовка" or "секретарь").
  static void logTailExtension(std::string_view who, std::chrono::milliseconds listened);

  // The grace after the release, rounded to whole milliseconds.
  static std::chrono::milliseconds grace();

 private:
  class Attempt;
  class TailWatch;

  void release(const std::shared_ptr<Attempt>& attempt);
  void stopAttempt(const std::shared_ptr<Attempt>& attempt, bool drains);
  void restorePlaybackIfNeeded(Attempt& attempt);
  static void reportDroppedBlocks(const Attempt& attempt);
  void listenToTail(std::shared_ptr<Attempt> attempt, std::chrono::milliseconds extra,
                    std::stop_token cancel, Drained done);
  void endTail(std::shared_ptr<Attempt> attempt, std::chrono::milliseconds listened, Drained done);
  // Calls then on the main queue after the duration (true) or at a stop
  // request on cancel (false), whichever comes first.
  void sleep(std::chrono::milliseconds duration, std::stop_token cancel,
             std::function<void(bool slept)> then);

  MainQueue& mainQueue_;
  PlaybackFading& playbackFader_;
  std::size_t streamCapacity_;
  std::shared_ptr<Attempt> activeAttempt_;
  std::shared_ptr<bool> alive_;  // cleared by the destructor; callbacks hold it weakly
};

}  // namespace zandurex
