#pragma once
// Turns one continuous stream into live phrases: the speech chunk buffer
// finds where phrases start and end, each phrase gets a session of its own,
// fed with the phrase's lead-in and then every new block, and finished when
// the phrase closes. All sessions publish to one update callback.
//
// Threading: any thread; append and stop run one after another in call
// order, and a failed call does not stop the ones after it.
#include <functional>
#include <memory>
#include <mutex>
#include <span>

#include "live/LivePhraseSession.h"
#include "live/SlidingWindowRecognizing.h"
#include "live/SpeechChunkBuffer.h"

namespace zandurex {

class LiveParakeetStream {
 public:
  using MakeSession = std::function<std::unique_ptr<LivePhraseSession>(LivePhraseSession::UpdateSink)>;
  using MakeEngine = std::function<std::shared_ptr<SlidingWindowRecognizing>()>;

  LiveParakeetStream(std::shared_ptr<SpeechChunkBuffer> vad, MakeSession makeSession,
                     LivePhraseSession::UpdateSink onUpdate);
  // Plain sessions over the engines that `makeEngine` makes.
  static MakeSession plainSessions(MakeEngine makeEngine);

  // Throws the chunk buffer's, the session maker's and a finish's errors;
  // the events of that call after the failing one are lost.
  void append(std::span<const float> samples);
  // Finishes the phrase in progress; the chunk buffer is not flushed.
  void stop();

 private:
  void finishCurrent();

  const std::shared_ptr<SpeechChunkBuffer> vad_;
  const MakeSession makeSession_;
  const LivePhraseSession::UpdateSink onUpdate_;

  std::mutex queue_;  // one call at a time, in arrival order
  std::unique_ptr<LivePhraseSession> current_;
};

}  // namespace zandurex
