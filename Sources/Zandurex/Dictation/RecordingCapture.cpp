#include "Dictation/RecordingCapture.h"

#include <charconv>
#include <utility>

#include "Dictation/CapturePipeline.h"
#include "audio/AudioBoundary.h"
#include "audio/AudioCapture.h"
#include "audio/AudioJournal.h"
#include "audio/AudioSourceLister.h"
#include "audio/CaptureTailTracker.h"
#include "audio/DictationMicrophoneCache.h"
#include "audio/LazyAudioBufferConverter.h"
#include "audio/MicrophoneWait.h"
#include "audio/SystemAudioFader.h"
#include "concurrency/CancellationError.h"
#include "concurrency/MainQueue.h"
#include "diagnostics/ExceptionText.h"
#include "live/SpeechChunkBuffer.h"
#include "recognition/PCMSamples.h"

namespace zandurex {

// Watches the samples for the end of speech and for the first real sound.
class RecordingCapture::TailWatch {
 public:
  CaptureTailTracker tracker{PCMSamples::recognitionFormat().sampleRate};
  MicrophoneWait firstSound;
  std::function<void()> onFirstSound;  // installed once capture runs

  void feed(const std::vector<float>& samples) {
    tracker.feed(samples);
    if (firstSound.feed(samples) && onFirstSound) onFirstSound();
  }
};

// One start: the opened input, its pipeline and the state of its stop.
class RecordingCapture::Attempt {
 public:
  std::shared_ptr<AudioCapture> capture;
  std::shared_ptr<SpeechChunkBuffer> chunkBuffer;  // only kept alive here; the controller feeds it
  std::unique_ptr<CapturePipeline> pipeline;
  TailWatch tail;
  bool isAttenuatingPlayback = false;
  bool isReleased = false;  // never cleared
  std::stop_source announcement;
  std::function<void()> onPipelineEnded;  // set by a draining stop
};

RecordingCapture::RecordingCapture(MainQueue& mainQueue, PlaybackFading& playbackFader,
                                   std::size_t streamCapacity)
    : mainQueue_(mainQueue), playbackFader_(playbackFader), streamCapacity_(streamCapacity),
      alive_(std::make_shared<bool>(true)) {}

RecordingCapture::~RecordingCapture() {
  stopNow();
  alive_.reset();
}

std::shared_ptr<AudioCapture> RecordingCapture::makeInputCapture(
    const std::optional<std::string>& preferredUID, const AudioSourceLister& sources,
    DictationMicrophoneCache& microphones) {
  const auto& calls = sources.calls();
  std::unique_ptr<AudioCapturing> opened =
      microphones.withMicrophone(preferredUID, [&](const DictationMicrophoneCache::Found& found) {
        if (calls.microphonePermission && calls.microphonePermission() == PermissionState::denied) {
          throw SystemFailure::notPermitted(SystemPermission::microphone);
        }
        try {
          return calls.openKnownInputDevice(found.uid, found.deviceID);
        } catch (...) {
          throw AudioBoundary::failureOpeningInputDevice(std::current_exception());
        }
      });
  auto* blocks = dynamic_cast<AudioCapture*>(opened.get());
  if (blocks == nullptr) throw SystemFailure::notAvailable("источник не отдаёт исходные буферы");
  opened.release();
  return std::shared_ptr<AudioCapture>(blocks);
}

void RecordingCapture::start(std::shared_ptr<AudioCapture> capture,
                             std::unique_ptr<BlockConverting> converter,
                             std::shared_ptr<SpeechChunkBuffer> chunkBuffer,
                             std::int64_t playbackAttenuationPercent, FirstSound onFirstSound,
                             SamplesHandler onSamples, std::stop_token cancel) {
  // An earlier input left running would go on feeding a pipeline that is gone.
  stopNow();
  auto attempt = std::make_shared<Attempt>();
  attempt->capture = std::move(capture);
  attempt->chunkBuffer = std::move(chunkBuffer);
  std::weak_ptr<Attempt> weakAttempt = attempt;
  attempt->pipeline = std::make_unique<CapturePipeline>(
      streamCapacity_, std::move(converter), mainQueue_,
      [weakAttempt, onSamples = std::move(onSamples)](std::vector<float> samples) {
        const auto attempt = weakAttempt.lock();
        if (!attempt) return;
        attempt->tail.feed(samples);
        onSamples(std::move(samples));
      },
      [weakAttempt] {
        const auto attempt = weakAttempt.lock();
        if (attempt && attempt->onPipelineEnded) std::exchange(attempt->onPipelineEnded, {})();
      });
  activeAttempt_ = attempt;

  CapturePipeline* pipeline = attempt->pipeline.get();
  CaptureStart started{};
  try {
    started = attempt->capture->startBlocks([pipeline](OwnedPCMBlock block) { pipeline->yield(std::move(block)); });
  } catch (...) {
    if (!attempt->isReleased) stopAttempt(attempt, false);
    throw;
  }
  if (started == CaptureStart::alreadyRunning) {
    // Someone else runs that capture: it would never feed this attempt, and it is not ours to stop.
    attempt->isReleased = true;
    attempt->pipeline->cancel();
    release(attempt);
    throw SystemFailure::busy("захват уже идёт");
  }

  std::weak_ptr<bool> alive = alive_;
  attempt->tail.onFirstSound = [this, alive, weakAttempt, onFirstSound = std::move(onFirstSound),
                                playbackAttenuationPercent] {
    const auto attempt = weakAttempt.lock();
    if (!attempt || attempt->isReleased) return;
    const std::stop_token released = attempt->announcement.get_token();
    onFirstSound(released, [this, alive, weakAttempt, playbackAttenuationPercent] {
      const auto attempt = weakAttempt.lock();
      if (alive.expired() || !attempt || attempt->isReleased || playbackAttenuationPercent <= 0) return;
      attempt->isAttenuatingPlayback = true;
      playbackFader_.fade(playbackAttenuationPercent);
    });
  };

  if (cancel.stop_requested()) {
    if (!attempt->isReleased) stopAttempt(attempt, false);
    throw CancellationError();
  }
}

void RecordingCapture::stopAndDrain(Drained done, std::stop_token cancel) {
  if (!activeAttempt_) {
    done(std::chrono::milliseconds(0));
    return;
  }
  auto attempt = activeAttempt_;
  sleep(CaptureTail::grace(), cancel,
        [this, attempt, cancel, done = std::move(done)](bool) mutable {
          listenToTail(std::move(attempt), std::chrono::milliseconds(0), cancel, std::move(done));
        });
}

void RecordingCapture::listenToTail(std::shared_ptr<Attempt> attempt, std::chrono::milliseconds extra,
                                    std::stop_token cancel, Drained done) {
  if (cancel.stop_requested() || attempt->isReleased || extra >= CaptureTail::extraMax() ||
      !attempt->tail.tracker.isSpeaking()) {
    endTail(std::move(attempt), CaptureTail::grace() + extra, std::move(done));
    return;
  }
  sleep(CaptureTail::poll, cancel, [this, attempt, extra, cancel, done = std::move(done)](bool slept) mutable {
    if (slept) {
      listenToTail(std::move(attempt), extra + CaptureTail::poll, cancel, std::move(done));
    } else {
      endTail(std::move(attempt), CaptureTail::grace() + extra, std::move(done));
    }
  });
}

void RecordingCapture::endTail(std::shared_ptr<Attempt> attempt, std::chrono::milliseconds listened,
                               Drained done) {
  if (attempt->isReleased) {
    done(listened);
    return;
  }
  attempt->onPipelineEnded = [this, attempt, listened, done = std::move(done), alive = std::weak_ptr(alive_)] {
    if (!alive.expired()) release(attempt);
    done(listened);
  };
  stopAttempt(attempt, true);
}

void RecordingCapture::stopNow() {
  if (activeAttempt_ && !activeAttempt_->isReleased) stopAttempt(activeAttempt_, false);
}

bool RecordingCapture::isCapturing() const { return activeAttempt_ && !activeAttempt_->isReleased; }

void RecordingCapture::stopAttempt(const std::shared_ptr<Attempt>& attempt, bool drains) {
  attempt->isReleased = true;
  attempt->capture->stop();
  reportDroppedBlocks(*attempt);
  restorePlaybackIfNeeded(*attempt);
  if (drains) {
    attempt->pipeline->finish();
    return;
  }
  attempt->onPipelineEnded = nullptr;
  attempt->pipeline->cancel();
  release(attempt);
}

void RecordingCapture::release(const std::shared_ptr<Attempt>& attempt) {
  attempt->announcement.request_stop();
  if (activeAttempt_ == attempt) activeAttempt_ = nullptr;
}

void RecordingCapture::restorePlaybackIfNeeded(Attempt& attempt) {
  if (!std::exchange(attempt.isAttenuatingPlayback, false)) return;
  playbackFader_.restore();
}

void RecordingCapture::reportDroppedBlocks(const Attempt& attempt) {
  const std::int64_t dropped = attempt.pipeline->dropped();
  if (dropped >= 1) AudioJournal::log("захват: читатель отстал, выброшено блоков " + std::to_string(dropped));
}

void RecordingCapture::sleep(std::chrono::milliseconds duration, std::stop_token cancel,
                             std::function<void(bool slept)> then) {
  // Whichever comes first, the timer or the stop request, wakes the sleeper once.
  struct Sleeper {
    std::function<void(bool)> then;
    std::optional<TimerId> timer;
    std::optional<std::stop_callback<std::function<void()>>> onStop;
    void wake(bool slept) {
      if (auto next = std::exchange(then, {})) next(slept);
    }
  };
  auto sleeper = std::make_shared<Sleeper>();
  sleeper->then = std::move(then);
  std::weak_ptr<bool> alive = alive_;
  const auto wakeIfAlive = [alive](const std::shared_ptr<Sleeper>& sleeper, bool slept) {
    if (alive.expired()) return;
    sleeper->onStop.reset();
    sleeper->wake(slept);
  };
  sleeper->timer = mainQueue_.after(duration, [sleeper, wakeIfAlive] { wakeIfAlive(sleeper, true); });
  MainQueue& queue = mainQueue_;
  const TimerId timer = *sleeper->timer;
  std::weak_ptr<Sleeper> weakSleeper = sleeper;
  sleeper->onStop.emplace(cancel, std::function<void()>([&queue, timer, weakSleeper, wakeIfAlive] {
                            // The posted wake keeps the sleeper, and so this callback, alive.
                            if (auto sleeper = weakSleeper.lock()) {
                              queue.post([sleeper, wakeIfAlive] { wakeIfAlive(sleeper, false); });
                            }
                            queue.cancel(timer);
                          }));
}

std::string RecordingCapture::describeStartFailure(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const SystemFailure& failure) {
    switch (failure.kind()) {
      case SystemFailure::Kind::notPermitted:
        return "нет разрешения (" +
               std::string(rawValue(failure.permission().value_or(SystemPermission::microphone))) + ")";
      case SystemFailure::Kind::notAvailable:
        return "источника нет: " + failure.reason();
      case SystemFailure::Kind::refused:
        return "система отказала: " + failure.reason();
      case SystemFailure::Kind::busy:
        return "занято: " + failure.reason();
    }
  } catch (...) {
  }
  return exceptionText(error);
}

void RecordingCapture::logTailExtension(std::string_view who, std::chrono::milliseconds listened) {
  const std::chrono::milliseconds extra = listened - CaptureTail::grace();
  if (extra <= std::chrono::milliseconds(0)) return;
  // One decimal with a point whatever the process locale says.
  char seconds[32];
  const auto written = std::to_chars(seconds, seconds + sizeof seconds, static_cast<double>(extra.count()) / 1000.0,
                                     std::chars_format::fixed, 1);
  AudioJournal::log(std::string(who) + ": дослушивал речь после отпускания — ещё " +
                    std::string(seconds, written.ptr) + " с");
}

std::chrono::milliseconds RecordingCapture::grace() { return CaptureTail::grace(); }

}  // namespace zandurex
