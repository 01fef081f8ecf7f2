#include "scheduling/RecognitionWorkScheduler.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <limits>

#include "app/Uuid.h"
#include "concurrency/CancellationError.h"

namespace zandurex {

// One caller's answer: a result (held by the caller's slot), no result, or a failure.
struct RecognitionWorkScheduler::Reply {
  std::mutex mutex;
  std::condition_variable done;
  bool answered = false;
  bool skipped = false;
  std::exception_ptr error;

  void answer(std::exception_ptr failure, bool skip) {
    {
      std::lock_guard lock(mutex);
      answered = true;
      error = std::move(failure);
      skipped = skip;
    }
    done.notify_all();
  }

  void wait() {
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return answered; });
  }
};

namespace {

constexpr std::size_t index(RecognitionWorkScheduler::Kind kind) { return static_cast<std::size_t>(kind); }

std::exception_ptr cancellation() { return std::make_exception_ptr(CancellationError()); }

}  // namespace

RecognitionWorkScheduler::RecognitionWorkScheduler(RecognitionWorkAdmitting& admission, Clock now)
    : admission_(admission), now_(std::move(now)), identity_(newUuidString()) {}

RecognitionWorkScheduler::~RecognitionWorkScheduler() = default;

void RecognitionWorkScheduler::setDictationActive(const std::string& session, bool active) {
  std::lock_guard lock(mutex_);
  if (active) {
    dictationSession_ = session;
  } else if (dictationSession_ == session) {
    dictationSession_.reset();
  }
  pump();
}

RecognitionFinalTicket RecognitionWorkScheduler::claimFinal(RecognitionConsumer consumer,
                                                            const RecognitionChannelID& channel) {
  std::lock_guard lock(mutex_);
  RecognitionFinalTicket ticket{identity_, newUuidString()};
  claims_.emplace(ticket, Claim{consumer, channel, nextOrder(), false});
  admission_.claimFinal();
  pump();  // the new claim makes every waiting draft useless
  return ticket;
}

void RecognitionWorkScheduler::cancelFinal(const RecognitionFinalTicket& ticket) {
  std::lock_guard lock(mutex_);
  if (ticket.scheduler != identity_ || !claims_.contains(ticket)) return;
  if (running_ && running_->ticket == ticket) return;  // the claim ends when that work completes
  const auto queued = std::find_if(waiting_.begin(), waiting_.end(), [&](const Work& work) { return work.ticket == ticket; });
  if (queued != waiting_.end()) {
    const Work work = std::move(*queued);
    waiting_.erase(queued);
    reject(work, true);
  }
  releaseClaim(ticket);
  pump();
}

void RecognitionWorkScheduler::submitFinal(const RecognitionFinalTicket& ticket, Execute execute,
                                           std::stop_token caller) {
  Lock lock(mutex_);
  const auto claim = ticket.scheduler == identity_ ? claims_.find(ticket) : claims_.end();
  if (claim == claims_.end() || claim->second.submitted) throw CancellationError();
  claim->second.submitted = true;
  const Claim& held = claim->second;
  submit(std::move(lock),
         Work{++workIds_, Kind::final, held.consumer, held.channel, held.order, ticket, std::nullopt,
              std::move(execute), nullptr},
         std::move(caller));
}

void RecognitionWorkScheduler::submitWindow(RecognitionConsumer consumer, const RecognitionChannelID& channel,
                                            Execute execute, std::stop_token caller) {
  Lock lock(mutex_);
  const std::uint64_t order = nextOrder();
  submit(std::move(lock),
         Work{++workIds_, Kind::window, consumer, channel, order, std::nullopt, std::nullopt, std::move(execute),
              nullptr},
         std::move(caller));
}

bool RecognitionWorkScheduler::submitDraft(RecognitionConsumer consumer, const RecognitionChannelID& channel,
                                           double expiresAt, Execute execute, std::stop_token caller) {
  if (caller.stop_requested()) throw CancellationError();
  Lock lock(mutex_);
  const bool unwanted =
      !claims_.empty() || backgroundBlocked(consumer) || !(expiresAt > now_()) ||
      std::any_of(waiting_.begin(), waiting_.end(), [&](const Work& work) {
        return work.kind == Kind::window || (work.kind == Kind::draft && work.channel == channel);
      });
  if (unwanted) return false;
  const std::uint64_t order = nextOrder();
  return submit(std::move(lock),
                Work{++workIds_, Kind::draft, consumer, channel, order, std::nullopt, expiresAt, std::move(execute),
                     nullptr},
                std::move(caller));
}

bool RecognitionWorkScheduler::submit(Lock lock, Work work, std::stop_token caller) {
  const std::uint64_t id = work.id;
  const Kind kind = work.kind;
  auto reply = std::make_shared<Reply>();
  work.reply = reply;
  auto& ring = rings_[index(kind)];
  if (std::find(ring.begin(), ring.end(), work.channel) == ring.end()) ring.push_back(work.channel);
  waiting_.push_back(std::move(work));
  if (caller.stop_requested()) {
    cancelled_.insert(id);
    if (kind != Kind::window) {
      cancelQueuedOrMarkRunning(id);
    } else {
      pump();
    }
  } else {
    pump();
  }
  lock.unlock();
  {
    const std::stop_callback onCancel(caller, [this, id] {
      std::lock_guard guard(mutex_);
      cancelQueuedOrMarkRunning(id);
    });
    reply->wait();
  }
  if (reply->error) std::rethrow_exception(reply->error);
  // A cancellation that came after the answer still wins.
  if (caller.stop_requested()) throw CancellationError();
  return !reply->skipped;
}

std::size_t RecognitionWorkScheduler::waitingCount() const {
  std::lock_guard lock(mutex_);
  return waiting_.size();
}

std::uint64_t RecognitionWorkScheduler::nextOrder() {
  // One increment per request never reaches the limit; wrapping would break the claim order.
  if (sequence_ == std::numeric_limits<std::uint64_t>::max()) std::abort();
  return ++sequence_;
}

bool RecognitionWorkScheduler::backgroundBlocked(RecognitionConsumer consumer) const {
  return consumer != RecognitionConsumer::dictation && dictationSession_.has_value();
}

bool RecognitionWorkScheduler::claimHeld(const std::optional<RecognitionFinalTicket>& ticket) const {
  return ticket && claims_.contains(*ticket);
}

void RecognitionWorkScheduler::releaseClaim(const std::optional<RecognitionFinalTicket>& ticket) {
  if (!claimHeld(ticket)) return;
  claims_.erase(*ticket);
  admission_.releaseFinal();
}

void RecognitionWorkScheduler::cancelQueuedOrMarkRunning(std::uint64_t id) {
  if (running_ && running_->id == id) {
    cancelled_.insert(id);
    return;
  }
  const auto queued = std::find_if(waiting_.begin(), waiting_.end(), [&](const Work& work) { return work.id == id; });
  if (queued == waiting_.end()) return;
  if (queued->kind == Kind::window) {
    cancelled_.insert(id);  // window work is never dropped: it runs and its caller is told
  } else {
    const Work work = std::move(*queued);
    waiting_.erase(queued);
    cancelled_.erase(id);
    releaseClaim(work.ticket);
    reject(work, true);
  }
  pump();
}

void RecognitionWorkScheduler::pump() {
  while (pass()) {
  }
}

bool RecognitionWorkScheduler::pass() {
  // Cancelled final and draft work leaves the queue.
  std::vector<Work> dropped;
  for (auto work = waiting_.begin(); work != waiting_.end();) {
    if (work->kind != Kind::window && cancelled_.erase(work->id) > 0) {
      releaseClaim(work->ticket);
      dropped.push_back(std::move(*work));
      work = waiting_.erase(work);
    } else {
      ++work;
    }
  }
  for (const Work& work : dropped) reject(work, true);

  // Useless drafts answer no result.
  const double instant = now_();
  for (auto work = waiting_.begin(); work != waiting_.end();) {
    const bool useless = work->kind == Kind::draft &&
                         (!(work->expiresAt.value_or(instant) > instant) || backgroundBlocked(work->consumer) ||
                          !claims_.empty());
    if (useless) {
      cancelled_.erase(work->id);
      reject(*work, false);
      work = waiting_.erase(work);
    } else {
      ++work;
    }
  }

  if (running_) return false;
  const auto next = nextWorkIndex();
  if (!next) return false;
  Work work = std::move(waiting_[*next]);
  waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(*next));
  if (work.kind != Kind::draft) {
    start(std::move(work));
    return false;
  }
  const bool admitted = admission_.tryClaimDraft();
  const double startInstant = now_();
  const bool onlyDrafts =
      std::all_of(waiting_.begin(), waiting_.end(), [](const Work& other) { return other.kind == Kind::draft; });
  if (admitted && claims_.empty() && onlyDrafts && !backgroundBlocked(work.consumer) &&
      work.expiresAt.value_or(startInstant) > startInstant && !cancelled_.contains(work.id)) {
    start(std::move(work));
    return false;
  }
  if (admitted) admission_.releaseDraft();
  reject(work, cancelled_.erase(work.id) > 0);
  return true;
}

std::optional<std::size_t> RecognitionWorkScheduler::nextWorkIndex() {
  for (const Kind kind : {Kind::final, Kind::window, Kind::draft}) {
    std::vector<std::size_t> eligible;
    for (std::size_t position = 0; position < waiting_.size(); ++position) {
      const Work& work = waiting_[position];
      if (work.kind != kind) continue;
      const bool heldBack = kind == Kind::final && std::any_of(claims_.begin(), claims_.end(), [&](const auto& claim) {
                              return claim.second.channel == work.channel && claim.second.order < work.order;
                            });
      if (!heldBack) eligible.push_back(position);
    }
    if (eligible.empty()) continue;

    std::vector<std::size_t> candidates;
    for (const std::size_t position : eligible) {
      if (waiting_[position].consumer == RecognitionConsumer::dictation) candidates.push_back(position);
    }
    if (candidates.empty()) candidates = eligible;

    // The turn list is rebuilt from the channels with eligible work at every
    // pass: a channel that left it while its work was held back by an earlier
    // claim comes back (at the end) as soon as that work becomes eligible, so
    // no final work starves.
    const auto hasEligible = [&](const RecognitionChannelID& channel) {
      return std::any_of(eligible.begin(), eligible.end(),
                         [&](std::size_t position) { return waiting_[position].channel == channel; });
    };
    std::vector<RecognitionChannelID> turns;
    for (const auto& channel : rings_[index(kind)]) {
      if (hasEligible(channel)) turns.push_back(channel);
    }
    for (const std::size_t position : eligible) {
      const auto& channel = waiting_[position].channel;
      if (std::find(turns.begin(), turns.end(), channel) == turns.end()) turns.push_back(channel);
    }
    if (const auto& last = lastServed_[index(kind)]) {
      const auto served = std::find(turns.begin(), turns.end(), *last);
      if (served != turns.end()) std::rotate(turns.begin(), served + 1, turns.end());
    }

    for (auto channel = turns.begin(); channel != turns.end(); ++channel) {
      std::optional<std::size_t> chosen;
      for (const std::size_t position : candidates) {
        if (waiting_[position].channel == *channel && (!chosen || waiting_[position].order < waiting_[*chosen].order)) {
          chosen = position;
        }
      }
      if (!chosen) continue;
      const RecognitionChannelID served = *channel;
      turns.erase(channel);
      turns.push_back(served);
      rings_[index(kind)] = std::move(turns);
      lastServed_[index(kind)] = served;
      return chosen;
    }
  }
  return std::nullopt;
}

void RecognitionWorkScheduler::start(Work work) {
  Execute execute = std::move(work.execute);
  auto reply = work.reply;
  const std::uint64_t id = work.id;
  running_ = std::move(work);
  runner_.post([this, id, execute = std::move(execute), reply = std::move(reply)] {
    std::exception_ptr failure;
    try {
      execute();
    } catch (...) {
      failure = std::current_exception();
    }
    bool cancelled = false;
    {
      std::lock_guard lock(mutex_);
      cancelled = completed(id);
    }
    reply->answer(cancelled ? cancellation() : failure, false);
  });
}

bool RecognitionWorkScheduler::completed(std::uint64_t id) {
  if (!running_ || running_->id != id) return false;
  if (running_->kind == Kind::draft) admission_.releaseDraft();
  releaseClaim(running_->ticket);
  running_.reset();
  const bool cancelled = cancelled_.erase(id) > 0;
  pump();
  return cancelled;
}

void RecognitionWorkScheduler::reject(const Work& work, bool cancelled) {
  if (cancelled || work.kind != Kind::draft) {
    work.reply->answer(cancellation(), false);
  } else {
    work.reply->answer(nullptr, true);
  }
}

}  // namespace zandurex
