#pragma once
// A streaming recogniser that works in fixed windows: audio goes in as it
// arrives, one update comes out per processed window, and finish gives the
// final text of everything streamed.
//
// Threading: every member may be called from any thread; finish blocks until
// the streamed audio is processed. Updates reach the sink in order, from the
// recogniser's own thread, never while it holds a lock that the transcript
// getters need, and never after cancel() or cleanup() has returned.
#include <functional>
#include <span>
#include <string>

#include "live/StreamingTextUpdate.h"

namespace zandurex {

class SlidingWindowRecognizing {
 public:
  using UpdateSink = std::function<void(const StreamingTextUpdate&)>;

  virtual ~SlidingWindowRecognizing() = default;

  // Throws when the recogniser cannot start.
  virtual void startStreaming(UpdateSink onUpdate) = 0;
  // 16 kHz mono float samples.
  virtual void streamAudio(std::span<const float> samples) = 0;
  virtual std::string confirmedTranscript() const = 0;
  // The tentative text after the confirmed one.
  virtual std::string volatileTranscript() const = 0;
  // Ends the stream; throws the recogniser's errors, or CancellationError
  // when it was cancelled meanwhile.
  virtual std::string finish() = 0;
  // Releases the recogniser's resources; later calls do nothing.
  virtual void cleanup() = 0;
  // Ends the update stream.
  virtual void cancel() { cleanup(); }
};

}  // namespace zandurex
