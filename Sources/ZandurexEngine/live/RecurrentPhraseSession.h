#pragma once
// A live phrase shown through recurrent drafts: every appended block goes to
// the window session, and on a timer the whole phrase so far is recognised
// again as draft work of the scheduler and shaped into a draft line. While
// the stream's shared fuse holds, the drafts are shown (the window's text
// only until the first draft); once it trips, the window's text for good.
// finish gives the window session's final update.
//
// Threading: any thread. The timer runs on a thread of its own, started by
// the first append, and runs each draft there too (ticks that fall due while
// a draft runs are skipped, as late ticks are). Window updates are handed in
// through receiveWindowUpdate from the window's thread.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "live/LiveDraftModel.h"
#include "live/LivePhraseDraftRecognizing.h"
#include "live/LivePhraseSession.h"
#include "live/LivePhraseSessionState.h"
#include "scheduling/RecognitionWorkScheduler.h"

namespace zandurex {

class RecurrentPhraseSession final : public LivePhraseSession {
 public:
  // Seconds of the scheduler's clock.
  using Clock = std::function<double()>;
  // Waits the seconds given; false when the wait was stopped.
  using Sleep = std::function<bool(double seconds, std::stop_token)>;

  RecurrentPhraseSession(std::unique_ptr<LivePhraseSession> window,
                         std::shared_ptr<LivePhraseDraftRecognizing> draftRecognizer,
                         std::shared_ptr<LivePhraseSessionState> state, RecognitionWorkScheduler& scheduler,
                         RecognitionConsumer consumer, RecognitionChannelID channel, std::int64_t chunkID,
                         UpdateSink onUpdate, Clock now, Sleep sleep);
  ~RecurrentPhraseSession() override;

  RecurrentPhraseSession(const RecurrentPhraseSession&) = delete;
  RecurrentPhraseSession& operator=(const RecurrentPhraseSession&) = delete;

  // Dropped after finish.
  void append(std::span<const float> samples) override;
  std::string currentText() const override;
  // Every call answers the first one's update or error.
  LiveParakeetUpdate finish() override;

  // One update of the window session; final ones are ignored.
  void receiveWindowUpdate(const LiveParakeetUpdate& update);
  std::optional<LiveDraftLine> draftLine() const;

  // Seconds between ticks for a phrase of that many seconds.
  static double tickSeconds(double phraseSeconds);

 private:
  struct PendingDraft {
    std::int64_t token;
    std::int64_t generation;
    LiveDraftModel::Request request;
    LiveDraftModel before;
  };
  struct DraftOutcome {
    enum class Kind { success, failure, skipped } kind;
    RecurrentDraftResult result;
  };
  using Lock = std::unique_lock<std::mutex>;

  void runTimer(std::stop_token stop);
  std::optional<double> tick(double instant, std::stop_token stop);
  DraftOutcome runDraft(std::int64_t token, std::int64_t generation, const std::vector<float>& snapshot,
                        double validUntil, std::stop_token stop);
  bool mayStartDraft(std::int64_t token, std::int64_t generation, double validUntil);
  void completeDraft(const DraftOutcome& outcome, std::int64_t token, std::int64_t generation);
  void switchToWindow();
  void deliver(Lock& held, const LiveParakeetUpdate& update, bool deduplicate);

  std::unique_ptr<LivePhraseSession> window_;  // released first: its updates come here
  const std::shared_ptr<LivePhraseDraftRecognizing> draftRecognizer_;
  const std::shared_ptr<LivePhraseSessionState> state_;
  RecognitionWorkScheduler& scheduler_;
  const RecognitionConsumer consumer_;
  const RecognitionChannelID channel_;
  const std::int64_t chunkID_;
  const UpdateSink onUpdate_;
  const Clock now_;
  const Sleep sleep_;
  const double origin_;

  std::mutex feedMutex_;  // keeps appends and the window's finish in order
  mutable std::mutex mutex_;
  std::vector<float> samples_;
  LiveDraftModel model_{LiveDraftMode::secretary, LiveDraftModel::Pace::recording};
  std::optional<PendingDraft> pendingDraft_;
  std::int64_t requestNumber_ = 0;
  std::int64_t generation_ = 0;
  bool isClosed_ = false;
  bool usesWindow_ = false;
  std::string visibleText_;
  bool displaysRecurrentDraft_ = false;
  bool hasShownRecurrentDraft_ = false;
  std::optional<LiveParakeetUpdate> lastDelivered_;
  std::optional<LiveDraftLine> draftLine_;
  std::optional<LiveParakeetUpdate> latestWindowUpdate_;
  std::int64_t windowRevision_ = 0;
  std::optional<std::shared_future<LiveParakeetUpdate>> finishOutcome_;
  std::jthread timer_;  // last: stopped and joined before the state goes
};

}  // namespace zandurex
