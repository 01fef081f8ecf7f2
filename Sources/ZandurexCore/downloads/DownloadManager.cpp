#include "downloads/DownloadManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "concurrency/CancellationError.h"
#include "downloads/DownloadFailureReason.h"
#include "downloads/DownloadManagerParts.h"

namespace zandurex {

std::shared_ptr<DownloadManager> DownloadManager::create(MainQueue& mainQueue, std::vector<DownloadResource> resources,
                                                         DownloadDriverTable drivers) {
  return std::shared_ptr<DownloadManager>(new DownloadManager(mainQueue, std::move(resources), std::move(drivers)));
}

DownloadManager::DownloadManager(MainQueue& mainQueue, std::vector<DownloadResource> resources,
                                 DownloadDriverTable drivers)
    : mainQueue_(mainQueue) {
  for (auto& resource : resources) {
    if (std::find(resources_.begin(), resources_.end(), resource) == resources_.end()) {
      resources_.push_back(std::move(resource));
    }
  }
  for (auto& [resource, driver] : drivers) {
    if (std::find(resources_.begin(), resources_.end(), resource) == resources_.end()) {
      resources_.push_back(resource);
    }
    drivers_.emplace(resource, std::move(driver));
  }
  for (const auto& resource : resources_) states_[resource] = DownloadState::checking();
}

DownloadManager::~DownloadManager() = default;

void DownloadManager::onMain(std::function<void(DownloadManager&)> step) {
  mainQueue_.post([weak = weak_from_this(), step = std::move(step)] {
    if (const auto self = weak.lock()) step(*self);
  });
}

void DownloadManager::setState(const DownloadResource& resource, DownloadState state) {
  states_[resource] = state;
  // A copy: an observer may stop observing while being told.
  const auto observers = observers_;
  for (const auto& [id, observer] : observers) observer(resource, state);
}

DownloadState DownloadManager::state(const DownloadResource& resource) const {
  const auto found = states_.find(resource);
  return found == states_.end() ? DownloadState::checking() : found->second;
}

const DownloadDriver* DownloadManager::driver(const DownloadResource& resource) const {
  const auto found = drivers_.find(resource);
  return found == drivers_.end() ? nullptr : &found->second;
}

DownloadManager::Job* DownloadManager::job(const DownloadResource& resource) {
  const auto found = jobs_.find(resource);
  return found == jobs_.end() ? nullptr : &found->second;
}

std::uint64_t DownloadManager::invalidateChecks(const DownloadResource& resource) {
  return ++resourceRevisions_[resource];
}

void DownloadManager::deliver(const std::shared_ptr<Continuation>& continuation, bool value) {
  if (!continuation || !continuation->completion) return;
  auto completion = std::move(continuation->completion);
  continuation->completion = nullptr;
  continuation->handler.reset();
  // The caller resumes later on the main thread, never inside the manager's
  // own bookkeeping.
  mainQueue_.post([completion = std::move(completion), value] { completion(value); });
}

void DownloadManager::deliverAll(const std::map<std::uint64_t, Waiter>& waiters, bool value) {
  for (const auto& [id, waiter] : waiters) deliver(waiter.continuation, value);
}

void DownloadManager::whenTaskEnds(const std::shared_ptr<JobTask>& task, std::function<void(DownloadManager&)> step) {
  if (task->ended) {
    onMain(std::move(step));
  } else {
    task->onEnd.push_back(std::move(step));
  }
}

void DownloadManager::endTask(const std::shared_ptr<JobTask>& task, DownloadManager* manager) {
  task->ended = true;
  auto steps = std::move(task->onEnd);
  task->onEnd.clear();
  if (!manager) return;
  for (auto& step : steps) step(*manager);
}

std::uint64_t DownloadManager::observeStates(StateObserver observer) {
  const std::uint64_t id = nextIdentifier_++;
  observers_.emplace(id, std::move(observer));
  return id;
}

void DownloadManager::stopObserving(std::uint64_t observation) { observers_.erase(observation); }

std::vector<DownloadResource> DownloadManager::registerDrivers(const DownloadDriverTable& drivers) {
  std::vector<DownloadResource> added;
  for (const auto& [resource, driver] : drivers) {
    driverRevisions_[resource] = invalidateChecks(resource);
    drivers_.insert_or_assign(resource, driver);
    if (std::find(resources_.begin(), resources_.end(), resource) == resources_.end()) {
      resources_.push_back(resource);
      setState(resource, DownloadState::checking());
      added.push_back(resource);
    }
  }
  return added;
}

void DownloadManager::refresh(std::vector<DownloadResource> resources, std::function<void()> done) {
  refreshNext(std::move(resources), 0, std::move(done));
}

void DownloadManager::refreshNext(std::vector<DownloadResource> resources, std::size_t index,
                                  std::function<void()> done) {
  if (index >= resources.size()) {
    if (done) done();
    return;
  }
  checkOne(std::move(resources), index, std::move(done));
}

void DownloadManager::checkOne(std::vector<DownloadResource> resources, std::size_t index,
                               std::function<void()> done) {
  const DownloadResource resource = resources[index];
  if (jobs_.contains(resource) || removals_.contains(resource)) {
    refreshNext(std::move(resources), index + 1, std::move(done));
    return;
  }
  const std::uint64_t revision = ++resourceRevisions_[resource];
  const DownloadDriver* current = driver(resource);
  if (!current) {
    setState(resource, DownloadState::notDownloaded());
    refreshNext(std::move(resources), index + 1, std::move(done));
    return;
  }
  setState(resource, DownloadState::checking());
  current->check([queue = &mainQueue_, weak = weak_from_this(), resources = std::move(resources), index,
                  done = std::move(done), revision](bool installed) mutable {
    queue->post([weak, resources = std::move(resources), index, done = std::move(done), revision,
                     installed]() mutable {
      const auto self = weak.lock();
      if (!self) return;
      const DownloadResource& resource = resources[index];
      if (self->jobs_.contains(resource) || self->removals_.contains(resource)) {
        // A job or a removal owns the state now.
      } else if (self->resourceRevisions_[resource] == revision) {
        self->setState(resource, installed ? DownloadState::ready() : DownloadState::notDownloaded());
      } else if (self->driverRevisions_[resource] == self->resourceRevisions_[resource]) {
        // Only a new driver came in between: ask that one.
        self->checkOne(std::move(resources), index, std::move(done));
        return;
      }
      self->refreshNext(std::move(resources), index + 1, std::move(done));
    });
  });
}

void DownloadManager::prepare(const DownloadResource& resource, PrepareOptions options,
                              std::function<void(bool)> completion) {
  auto continuation = std::make_shared<Continuation>();
  continuation->completion = std::move(completion);
  if (!options.admission) options.admission = [] { return true; };
  const auto refuse = [&] { deliver(continuation, false); };

  if (!options.admission() || options.cancellation.stop_requested()) return refuse();
  if (removals_.contains(resource) && !jobs_.contains(resource)) return refuse();
  if (!options.requiresDownload && state(resource).kind() == DownloadState::Kind::ready) {
    return deliver(continuation, true);
  }
  const DownloadDriver* current = driver(resource);
  if (!current || options.cancellation.stop_requested()) return refuse();

  const std::uint64_t waiterId = nextIdentifier_++;
  continuation->handler.emplace(options.cancellation, [queue = &mainQueue_, weak = weak_from_this(), waiterId, resource] {
    queue->post([weak, waiterId, resource] {
      if (const auto self = weak.lock()) self->cancelWaiter(waiterId, resource);
    });
  });
  if (options.cancellation.stop_requested()) return refuse();

  Waiter waiter{options.purpose, std::move(options.admission), continuation};
  if (Job* existing = job(resource)) {
    // A waiter that joins a running job is not asked for admission again.
    existing->waiters.emplace(waiterId, std::move(waiter));
    if (existing->isCancelling) setState(resource, DownloadState::queued());
    return;
  }
  Job created;
  created.id = nextIdentifier_++;
  created.resource = resource;
  created.queue = current->queue;
  created.waiters.emplace(waiterId, std::move(waiter));
  invalidateChecks(resource);
  const DownloadQueue queue = created.queue;
  jobs_.insert_or_assign(resource, std::move(created));
  enqueueOrStart(resource, queue);
}

void DownloadManager::enqueueOrStart(const DownloadResource& resource, const DownloadQueue& queue) {
  if (queue.isParallel()) return start(resource);
  const std::string& name = *queue.serialName;
  if (!activeSerial_.contains(name)) {
    activeSerial_.insert_or_assign(name, resource);
    return start(resource);
  }
  setState(resource, DownloadState::queued());
  pendingSerial_[name].push_back(resource);
}

void DownloadManager::start(const DownloadResource& resource) {
  if (!admitWaiters(resource)) return;
  Job* current = job(resource);
  const DownloadDriver* currentDriver = driver(resource);
  if (!current || !currentDriver) return;
  setState(resource, DownloadState::downloading());
  auto task = std::make_shared<JobTask>();
  current->task = task;
  onMain([resource, driver = *currentDriver, jobId = current->id, task](DownloadManager& self) {
    self.runJobTask(resource, driver, jobId, task);
  });
}

void DownloadManager::runJobTask(const DownloadResource& resource, DownloadDriver driver, std::uint64_t jobId,
                                 std::shared_ptr<JobTask> task) {
  if (!admitWaiters(resource) || task->stop.stop_requested()) {
    // The admission pass or the cancellation has settled the job already.
    return endTask(task, this);
  }
  auto progress = [queue = &mainQueue_, weak = weak_from_this(), resource, jobId](std::optional<double> fraction) {
    queue->post([weak, resource, jobId, fraction] {
      if (const auto self = weak.lock()) self->updateProgress(fraction, resource, jobId);
    });
  };
  auto done = [queue = &mainQueue_, weak = weak_from_this(), resource, jobId, task](std::exception_ptr error) {
    queue->post([weak, resource, jobId, task, error] {
      const auto self = weak.lock();
      if (self) self->finish(resource, jobId, error);
      endTask(task, self.get());
    });
  };
  driver.download(task->stop.get_token(), std::move(progress), std::move(done));
}

bool DownloadManager::admitWaiters(const DownloadResource& resource) {
  Job* current = job(resource);
  if (!current || current->isCancelling) return false;
  std::vector<std::uint64_t> refused;
  for (const auto& [id, waiter] : current->waiters) {
    if (!waiter.admission()) refused.push_back(id);
  }
  for (const auto id : refused) {
    const auto found = current->waiters.find(id);
    if (found == current->waiters.end()) continue;
    deliver(found->second.continuation, false);
    current->waiters.erase(found);
  }
  if (!current->waiters.empty()) return true;
  const Job dropped = std::move(*current);
  jobs_.erase(resource);
  setState(resource, DownloadState::notDownloaded());
  releaseQueue(dropped);
  return false;
}

void DownloadManager::updateProgress(std::optional<double> fraction, const DownloadResource& resource,
                                     std::uint64_t jobId) {
  const Job* current = job(resource);
  if (!current || current->id != jobId || current->isCancelling) return;
  if (!fraction) return setState(resource, DownloadState::downloading());
  // NaN fails the comparison and counts as 0, like a negative value.
  const double clamped = std::min(*fraction >= 0 ? *fraction : 0.0, 1.0);
  setState(resource, clamped == 1.0 ? DownloadState::opening() : DownloadState::downloading(clamped));
}

void DownloadManager::finish(const DownloadResource& resource, std::uint64_t jobId, const std::exception_ptr& error) {
  const Job* current = job(resource);
  if (!current || current->id != jobId || current->isCancelling) return;
  const Job finished = std::move(*job(resource));
  jobs_.erase(resource);
  invalidateChecks(resource);
  if (!error) {
    setState(resource, DownloadState::ready());
  } else if (isCancellation(error)) {
    setState(resource, DownloadState::cancelled());
  } else {
    setState(resource, DownloadState::failed(DownloadFailureReason::key(error)));
  }
  deliverAll(finished.waiters, !error);
  releaseQueue(finished);
}

void DownloadManager::releaseQueue(const Job& job) {
  if (job.queue.isParallel()) return;
  const std::string& name = *job.queue.serialName;
  const auto active = activeSerial_.find(name);
  if (active == activeSerial_.end() || active->second != job.resource) return removePending(job);
  activeSerial_.erase(active);
  auto pending = pendingSerial_.find(name);
  while (pending != pendingSerial_.end() && !pending->second.empty()) {
    const DownloadResource next = pending->second.front();
    pending->second.erase(pending->second.begin());
    if (!jobs_.contains(next)) continue;
    activeSerial_.insert_or_assign(name, next);
    start(next);  // may hand the queue on again and change the lists
    break;
  }
  pending = pendingSerial_.find(name);
  if (pending != pendingSerial_.end() && pending->second.empty()) pendingSerial_.erase(pending);
}

void DownloadManager::removePending(const Job& job) {
  if (job.queue.isParallel()) return;
  const auto pending = pendingSerial_.find(*job.queue.serialName);
  if (pending == pendingSerial_.end()) return;
  std::erase(pending->second, job.resource);
  if (pending->second.empty()) pendingSerial_.erase(pending);
}

}  // namespace zandurex
