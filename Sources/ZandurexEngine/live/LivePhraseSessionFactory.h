#pragma once
// Makes the session of each live phrase of a meeting channel or a subtitle
// session: a recurrent phrase session while recurrent drafts are enabled,
// allowed and the shared fuse holds, otherwise a plain window session. Both
// kinds run over a new engine each. A plain value; any thread.
#include <functional>
#include <memory>

#include "live/LivePhraseDraftRecognizing.h"
#include "live/LivePhraseSession.h"
#include "live/LivePhraseSessionState.h"
#include "live/RecurrentPhraseSession.h"
#include "live/SlidingWindowRecognizing.h"
#include "scheduling/RecognitionWorkScheduler.h"

namespace zandurex {

class LivePhraseSessionFactory {
 public:
  // Throws when no engine can be made.
  using MakeEngine = std::function<std::shared_ptr<SlidingWindowRecognizing>()>;

  LivePhraseSessionFactory(bool enabled, bool allowsRecurrentVolatile, std::shared_ptr<LivePhraseSessionState> state,
                           RecognitionWorkScheduler& scheduler, RecognitionConsumer consumer,
                           RecognitionChannelID channel, MakeEngine makeEngine,
                           std::shared_ptr<LivePhraseDraftRecognizing> draftRecognizer,
                           RecurrentPhraseSession::Clock now = &Clocks::bootSeconds,
                           RecurrentPhraseSession::Sleep sleep = &sleepStoppably);

  // The recurrent sessions' timer wait: the seconds given, or less when stopped.
  static bool sleepStoppably(double seconds, std::stop_token stop);

  // Throws the engine's and the window session's start errors.
  std::unique_ptr<LivePhraseSession> makeSession(LivePhraseSession::UpdateSink onUpdate) const;

 private:
  bool enabled_;
  bool allowsRecurrentVolatile_;
  std::shared_ptr<LivePhraseSessionState> state_;
  RecognitionWorkScheduler* scheduler_;
  RecognitionConsumer consumer_;
  RecognitionChannelID channel_;
  MakeEngine makeEngine_;
  std::shared_ptr<LivePhraseDraftRecognizing> draftRecognizer_;
  RecurrentPhraseSession::Clock now_;
  RecurrentPhraseSession::Sleep sleep_;
};

}  // namespace zandurex
