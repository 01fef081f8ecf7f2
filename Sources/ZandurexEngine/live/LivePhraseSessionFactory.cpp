#include "live/LivePhraseSessionFactory.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <utility>
#include <vector>

#include "concurrency/Sleep.h"
#include "live/LiveParakeetSession.h"

namespace zandurex {

namespace {

// Carries the window's updates to the recurrent session made after it,
// keeping the ones that come before it exists.
struct WindowUpdateRelay {
  std::mutex mutex;
  RecurrentPhraseSession* target = nullptr;
  std::vector<LiveParakeetUpdate> early;

  void send(const LiveParakeetUpdate& update) {
    std::lock_guard lock(mutex);
    if (target != nullptr) {
      target->receiveWindowUpdate(update);
    } else {
      early.push_back(update);
    }
  }
  void attach(RecurrentPhraseSession& session) {
    std::lock_guard lock(mutex);
    target = &session;
    for (const auto& update : early) session.receiveWindowUpdate(update);
    early.clear();
  }
};

}  // namespace

bool LivePhraseSessionFactory::sleepStoppably(double seconds, std::stop_token stop) {
  return continuousSleep(std::chrono::milliseconds(std::llround(seconds * 1000)), stop);
}

LivePhraseSessionFactory::LivePhraseSessionFactory(bool enabled, bool allowsRecurrentVolatile,
                                                   std::shared_ptr<LivePhraseSessionState> state,
                                                   RecognitionWorkScheduler& scheduler, RecognitionConsumer consumer,
                                                   RecognitionChannelID channel, MakeEngine makeEngine,
                                                   std::shared_ptr<LivePhraseDraftRecognizing> draftRecognizer,
                                                   RecurrentPhraseSession::Clock now,
                                                   RecurrentPhraseSession::Sleep sleep)
    : enabled_(enabled),
      allowsRecurrentVolatile_(allowsRecurrentVolatile),
      state_(std::move(state)),
      scheduler_(&scheduler),
      consumer_(consumer),
      channel_(std::move(channel)),
      makeEngine_(std::move(makeEngine)),
      draftRecognizer_(std::move(draftRecognizer)),
      now_(std::move(now)),
      sleep_(std::move(sleep)) {}

std::unique_ptr<LivePhraseSession> LivePhraseSessionFactory::makeSession(LivePhraseSession::UpdateSink onUpdate) const {
  const bool tripped = state_->isTripped();
  auto engine = makeEngine_();
  if (!enabled_ || !allowsRecurrentVolatile_ || tripped) {
    return std::make_unique<LiveParakeetSession>(std::move(engine), std::move(onUpdate));
  }
  auto relay = std::make_shared<WindowUpdateRelay>();
  auto window = std::make_unique<LiveParakeetSession>(
      std::move(engine), [relay](const LiveParakeetUpdate& update) { relay->send(update); });
  auto session = std::make_unique<RecurrentPhraseSession>(
      std::move(window), draftRecognizer_, state_, *scheduler_, consumer_, channel_, state_->nextChunkID(),
      std::move(onUpdate), now_, sleep_);
  relay->attach(*session);
  return session;
}

}  // namespace zandurex
