#pragma once
// The queue in front of the one shared recogniser. Callers hand it an
// operation labelled with a kind of work, a consumer and a channel; it runs
// one operation at a time: final before window before draft, dictation before
// the other consumers within each kind, channels in turn, the final work of a
// channel in claim order. Drafts are dropped as soon as they are useless.
//
// Threading: every member may be called from any thread. runFinal, runWindow
// and runDraft block the calling thread until the work answers; the
// operation itself runs on the scheduler's own worker thread, never on the
// caller's, and is never interrupted. Stopping the caller's token is the only
// cancellation: a waiting final or draft work is dropped at once, a window
// work still runs, and in every case the caller gets CancellationError. The
// scheduler must outlive every caller.
#include <array>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "concurrency/Clocks.h"
#include "concurrency/SerialExecutor.h"
#include "scheduling/RecognitionConsumer.h"
#include "scheduling/RecognitionWorkAdmitting.h"

namespace zandurex {

class RecognitionWorkScheduler {
 public:
  // Also the order of service.
  enum class Kind { final = 0, window = 1, draft = 2 };
  // Seconds of a monotonic clock that keeps counting while the machine sleeps;
  // draft deadlines are instants of the same clock.
  using Clock = std::function<double()>;

  explicit RecognitionWorkScheduler(RecognitionWorkAdmitting& admission, Clock now = &Clocks::bootSeconds);
  ~RecognitionWorkScheduler();

  RecognitionWorkScheduler(const RecognitionWorkScheduler&) = delete;
  RecognitionWorkScheduler& operator=(const RecognitionWorkScheduler&) = delete;

  // While a dictation session is active, other consumers' drafts are refused.
  // Ending a session that is not the active one changes nothing.
  void setDictationActive(const std::string& session, bool active);

  // Reserves the place of a later final recognition in its channel's order.
  // Every outstanding claim keeps all drafts out, so each one must be used or
  // withdrawn.
  RecognitionFinalTicket claimFinal(RecognitionConsumer consumer, const RecognitionChannelID& channel);
  // Withdraws an unused claim; foreign, unknown and running tickets are left alone.
  void cancelFinal(const RecognitionFinalTicket& ticket);

  // Throws CancellationError at once for a foreign, withdrawn or used ticket.
  template <class Operation>
  std::invoke_result_t<Operation&> runFinal(const RecognitionFinalTicket& ticket, Operation operation,
                                            std::stop_token caller = {}) {
    auto slot = std::make_shared<ResultSlot<std::invoke_result_t<Operation&>>>();
    submitFinal(ticket, slot->filler(std::move(operation)), std::move(caller));
    return slot->take();
  }

  template <class Operation>
  std::invoke_result_t<Operation&> runWindow(RecognitionConsumer consumer, const RecognitionChannelID& channel,
                                             Operation operation, std::stop_token caller = {}) {
    auto slot = std::make_shared<ResultSlot<std::invoke_result_t<Operation&>>>();
    submitWindow(consumer, channel, slot->filler(std::move(operation)), std::move(caller));
    return slot->take();
  }

  // Nothing when the draft is not wanted, goes stale while it waits or the
  // deadline `expiresAt` passes before it starts; that is not a failure.
  template <class Operation>
  std::optional<std::invoke_result_t<Operation&>> runDraft(RecognitionConsumer consumer,
                                                           const RecognitionChannelID& channel, double expiresAt,
                                                           Operation operation, std::stop_token caller = {}) {
    auto slot = std::make_shared<ResultSlot<std::invoke_result_t<Operation&>>>();
    if (!submitDraft(consumer, channel, expiresAt, slot->filler(std::move(operation)), std::move(caller))) {
      return std::nullopt;
    }
    return slot->take();
  }

  // Works submitted and not yet started; for diagnostics and tests.
  std::size_t waitingCount() const;

 private:
  using Execute = std::function<void()>;

  template <class T>
  struct ResultSlot {
    std::optional<T> value;
    template <class Operation>
    Execute filler(Operation operation) {
      return [this, operation = std::move(operation)]() mutable { value.emplace(operation()); };
    }
    T take() { return std::move(*value); }
  };

  struct Reply;
  struct Claim {
    RecognitionConsumer consumer;
    RecognitionChannelID channel;
    std::uint64_t order;
    bool submitted;
  };
  struct Work {
    std::uint64_t id;
    Kind kind;
    RecognitionConsumer consumer;
    RecognitionChannelID channel;
    std::uint64_t order;
    std::optional<RecognitionFinalTicket> ticket;
    std::optional<double> expiresAt;
    Execute execute;
    std::shared_ptr<Reply> reply;
  };
  using Lock = std::unique_lock<std::mutex>;

  void submitFinal(const RecognitionFinalTicket& ticket, Execute execute, std::stop_token caller);
  void submitWindow(RecognitionConsumer consumer, const RecognitionChannelID& channel, Execute execute,
                    std::stop_token caller);
  bool submitDraft(RecognitionConsumer consumer, const RecognitionChannelID& channel, double expiresAt,
                   Execute execute, std::stop_token caller);
  // Queues the work and waits for its answer; false when it answered without a result.
  bool submit(Lock lock, Work work, std::stop_token caller);

  std::uint64_t nextOrder();
  bool backgroundBlocked(RecognitionConsumer consumer) const;
  bool claimHeld(const std::optional<RecognitionFinalTicket>& ticket) const;
  void releaseClaim(const std::optional<RecognitionFinalTicket>& ticket);
  void cancelQueuedOrMarkRunning(std::uint64_t id);
  void pump();
  bool pass();  // true when another pass is due
  std::optional<std::size_t> nextWorkIndex();
  void start(Work work);
  bool completed(std::uint64_t id);
  static void reject(const Work& work, bool cancelled);

  RecognitionWorkAdmitting& admission_;
  const Clock now_;
  const std::string identity_;

  mutable std::mutex mutex_;
  std::uint64_t sequence_ = 0;
  std::uint64_t workIds_ = 0;
  std::optional<std::string> dictationSession_;
  std::map<RecognitionFinalTicket, Claim> claims_;
  std::deque<Work> waiting_;
  std::optional<Work> running_;
  std::array<std::vector<RecognitionChannelID>, 3> rings_;
  std::array<std::optional<RecognitionChannelID>, 3> lastServed_;
  std::set<std::uint64_t> cancelled_;
  SerialExecutor runner_;  // last: joins the running operation before the state goes
};

template <>
struct RecognitionWorkScheduler::ResultSlot<void> {
  template <class Operation>
  Execute filler(Operation operation) {
    return [operation = std::move(operation)]() mutable { operation(); };
  }
  void take() {}
};

}  // namespace zandurex
