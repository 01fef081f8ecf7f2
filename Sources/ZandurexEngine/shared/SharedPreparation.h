#pragma once
// One shared, cancellable, single-flight load of a value: many threads may
// ask at once, one load runs, every caller gets its value or its error, and a
// failed or cancelled load leaves nothing behind, so the next request starts
// afresh.
//
// Threading: every member may be called from any thread. prepare blocks: the
// first caller runs the loader on its own thread, later callers wait for that
// same job; never call it from the main thread. The loader must not call back
// into its own preparation.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>

#include "downloads/ProgressCallback.h"

namespace zandurex {

template <class T>
class SharedPreparation {
 public:
  // Gets the first caller's progress callback and the job's stop token; a load
  // that stops on the token throws CancellationError.
  using Loader = std::function<T(const ProgressCallback&, std::stop_token)>;
  // Sees every value that becomes the prepared one, under the preparation's
  // lock, so a record kept beside the value never names another value.
  using Observer = std::function<void(const T&)>;

  explicit SharedPreparation(Loader loader, Observer onStored = {})
      : loader_(std::move(loader)), onStored_(std::move(onStored)) {}

  SharedPreparation(const SharedPreparation&) = delete;
  SharedPreparation& operator=(const SharedPreparation&) = delete;

  bool isPrepared() const {
    std::lock_guard lock(mutex_);
    return value_.has_value();
  }

  std::optional<T> current() const {
    std::lock_guard lock(mutex_);
    return value_;
  }

  // The prepared value, else the running job's result, else the result of a
  // new job run on this thread. Throws the load's error; only the caller that
  // starts a job has its progress reported.
  T prepare(const ProgressCallback& progress = {}) {
    std::unique_lock lock(mutex_);
    if (value_) return *value_;
    if (job_) {
      std::shared_future<T> running = job_->result;
      lock.unlock();
      return running.get();
    }
    auto job = std::make_shared<Job>();
    job->id = ++jobCount_;
    job->generationAtStart = generation_;
    job->result = job->promise.get_future().share();
    job_ = job;
    lock.unlock();

    try {
      T loaded = loader_(progress, job->stop.get_token());
      lock.lock();
      // A value put in place (or a reset) while the job ran is newer than the
      // job's own result, which then is not kept.
      if (generation_ == job->generationAtStart) store(loaded);
      T prepared = value_ ? *value_ : loaded;
      finish(*job);
      lock.unlock();
      job->promise.set_value(prepared);
      return prepared;
    } catch (...) {
      if (!lock.owns_lock()) lock.lock();
      finish(*job);
      lock.unlock();
      job->promise.set_exception(std::current_exception());
      throw;
    }
  }

  // Asks the running job to stop; its callers receive what the load ends
  // with. Does not wait, and keeps a prepared value.
  void cancel() {
    std::lock_guard lock(mutex_);
    if (job_) job_->stop.request_stop();
  }

  // Puts another value in place of the prepared one, also while a job runs.
  void replace(T value) {
    std::lock_guard lock(mutex_);
    ++generation_;
    store(std::move(value));
  }

  // Cancels and forgets the running job and drops the prepared value: the
  // next prepare starts afresh. The forgotten job's callers still receive
  // what it ends with, but its value is not kept.
  void reset() {
    std::lock_guard lock(mutex_);
    ++generation_;
    if (job_) job_->stop.request_stop();
    job_.reset();
    value_.reset();
  }

 private:
  struct Job {
    std::uint64_t id = 0;
    std::uint64_t generationAtStart = 0;
    std::stop_source stop;
    std::promise<T> promise;
    std::shared_future<T> result;
  };

  void store(T value) {
    value_ = std::move(value);
    if (onStored_) onStored_(*value_);
  }

  void finish(const Job& job) {
    if (job_ && job_->id == job.id) job_.reset();
  }

  const Loader loader_;
  const Observer onStored_;
  mutable std::mutex mutex_;
  std::optional<T> value_;
  std::shared_ptr<Job> job_;
  std::uint64_t jobCount_ = 0;
  std::uint64_t generation_ = 0;  // counts replacements and resets
};

}  // namespace zandurex
