// The ways out of a download: withdrawing waiters, cancelPreloads, removal
// and shutdown. Same class and same main-thread rules as DownloadManager.cpp.
#include <vector>

#include "concurrency/CancellationError.h"
#include "downloads/DownloadManagerParts.h"

namespace zandurex {

bool isCancellation(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const CancellationError&) {
    return true;
  } catch (...) {
    return false;
  }
}

void DownloadManager::cancelWaiter(std::uint64_t waiterId, const DownloadResource& resource) {
  Job* current = job(resource);
  if (!current) return;
  const auto found = current->waiters.find(waiterId);
  if (found == current->waiters.end()) return;  // already completed
  const Waiter withdrawn = std::move(found->second);
  current->waiters.erase(found);

  if (current->isCancelling) {
    if (current->waiters.empty()) setState(resource, DownloadState::cancelled());
    return deliver(withdrawn.continuation, false);
  }
  if (!current->waiters.empty()) return deliver(withdrawn.continuation, false);
  if (!current->task) {
    const Job dropped = std::move(*current);
    jobs_.erase(resource);
    removePending(dropped);
    setState(resource, DownloadState::cancelled());
    return deliver(withdrawn.continuation, false);
  }

  // The last caller left a running job: cancel it, then let the driver's
  // check decide whether the caller still learns of a finished download.
  current->isCancelling = true;
  setState(resource, DownloadState::cancelled());
  const std::shared_ptr<JobTask> task = current->task;
  const std::uint64_t jobId = current->id;
  const DownloadDriver* currentDriver = driver(resource);
  const DownloadDriver cancelling = currentDriver ? *currentDriver : DownloadDriver{};
  task->stop.request_stop();
  const auto continuation = withdrawn.continuation;
  cancelling.cancel([queue = &mainQueue_, weak = weak_from_this(), task, cancelling, resource, jobId, continuation] {
    queue->post([weak, task, cancelling, resource, jobId, continuation] {
      const auto self = weak.lock();
      if (!self) return;
      self->whenTaskEnds(task, [cancelling, resource, jobId, continuation](DownloadManager& manager) {
        auto check = cancelling.check;
        if (!check) check = [](std::function<void(bool)> done) { done(false); };
        check([queue = &manager.mainQueue_, weak = manager.weak_from_this(), resource, jobId,
               continuation](bool installed) {
          queue->post([weak, resource, jobId, continuation, installed] {
            if (const auto self = weak.lock()) self->completeCancellation(resource, jobId, installed, continuation);
          });
        });
      });
    });
  });
}

void DownloadManager::completeCancellation(const DownloadResource& resource, std::uint64_t jobId, bool installed,
                                           const std::shared_ptr<Continuation>& continuation) {
  Job* current = job(resource);
  if (!current || current->id != jobId || !current->isCancelling || removals_.contains(resource)) {
    return deliver(continuation, false);  // a removal takes the job, or it was settled elsewhere
  }
  const Job cancelled = std::move(*current);
  jobs_.erase(resource);
  invalidateChecks(resource);
  releaseQueue(cancelled);

  if (installed) {
    setState(resource, DownloadState::ready());
    deliver(continuation, true);
    for (const auto& [id, waiter] : cancelled.waiters) deliver(waiter.continuation, waiter.admission());
    return;
  }
  if (!cancelled.waiters.empty()) {
    // Callers that joined during the cancellation get a fresh job.
    Job restarted;
    restarted.id = nextIdentifier_++;
    restarted.resource = resource;
    restarted.queue = cancelled.queue;
    restarted.waiters = cancelled.waiters;
    jobs_.insert_or_assign(resource, std::move(restarted));
    enqueueOrStart(resource, cancelled.queue);
    return deliver(continuation, false);
  }
  setState(resource, DownloadState::cancelled());
  deliver(continuation, false);
}

std::map<std::uint64_t, DownloadManager::Waiter> DownloadManager::takeJobAfterCancellation(
    const DownloadResource& resource, std::uint64_t jobId) {
  Job* current = job(resource);
  if (!current) return {};
  Job taken = std::move(*current);
  jobs_.erase(resource);
  if (taken.id != jobId && taken.task) taken.task->stop.request_stop();
  return std::move(taken.waiters);
}

void DownloadManager::cancelPreloads(const DownloadResource& resource) {
  const Job* current = job(resource);
  if (!current) return;
  std::vector<std::uint64_t> preloads;
  for (const auto& [id, waiter] : current->waiters) {
    if (waiter.purpose == DownloadPurpose::preload) preloads.push_back(id);
  }
  for (const auto id : preloads) cancelWaiter(id, resource);
}

void DownloadManager::remove(const DownloadResource& resource, std::function<void()> done) {
  if (const auto running = removals_.find(resource); running != removals_.end()) {
    if (done) running->second->waiting.push_back(std::move(done));
    return;
  }
  invalidateChecks(resource);
  auto removal = std::make_shared<Removal>();
  if (done) removal->waiting.push_back(std::move(done));
  removals_.insert_or_assign(resource, removal);
  onMain([resource, removal](DownloadManager& self) {
    self.removeResource(resource, [resource, removal](DownloadManager& manager) {
      manager.invalidateChecks(resource);
      manager.removals_.erase(resource);
      for (auto& waiting : removal->waiting) waiting();
    });
  });
}

void DownloadManager::removeResource(const DownloadResource& resource,
                                     std::function<void(DownloadManager&)> finished) {
  const DownloadDriver* currentDriver = driver(resource);
  if (!currentDriver) {
    setState(resource, DownloadState::notDownloaded());
    return finished(*this);
  }
  const DownloadDriver removing = *currentDriver;
  Job* current = job(resource);
  if (!current) return removeThroughDriver(resource, removing, std::move(finished));

  const auto taken = std::move(current->waiters);
  current->waiters.clear();
  if (!current->task) {
    const Job dropped = std::move(*current);
    jobs_.erase(resource);
    removePending(dropped);
    deliverAll(taken, false);
    return removeThroughDriver(resource, removing, std::move(finished));
  }

  current->isCancelling = true;
  setState(resource, DownloadState::cancelling());
  const std::shared_ptr<JobTask> task = current->task;
  const Job cancelled{current->id, resource, current->queue, {}, task, true};
  task->stop.request_stop();
  removing.cancel([queue = &mainQueue_, weak = weak_from_this(), task, cancelled, taken, removing,
                   finished = std::move(finished)]() mutable {
    queue->post([weak, task, cancelled, taken, removing, finished = std::move(finished)]() mutable {
      const auto self = weak.lock();
      if (!self) return;
      self->whenTaskEnds(task, [cancelled, taken, removing, finished = std::move(finished)](DownloadManager& manager) {
        const auto joined = manager.takeJobAfterCancellation(cancelled.resource, cancelled.id);
        manager.deliverAll(taken, false);
        manager.deliverAll(joined, false);
        manager.releaseQueue(cancelled);
        manager.removeThroughDriver(cancelled.resource, removing, finished);
      });
    });
  });
}

void DownloadManager::removeThroughDriver(const DownloadResource& resource, const DownloadDriver& driver,
                                          std::function<void(DownloadManager&)> finished) {
  driver.remove([queue = &mainQueue_, weak = weak_from_this(), resource, finished = std::move(finished)] {
    queue->post([weak, resource, finished] {
      const auto self = weak.lock();
      if (!self) return;
      self->setState(resource, DownloadState::notDownloaded());
      finished(*self);
    });
  });
}

void DownloadManager::cancelAllInFlight(std::function<void()> done) {
  struct Group {
    std::size_t remaining = 0;
    std::function<void()> done;
  };
  auto group = std::make_shared<Group>();
  group->done = std::move(done);
  const auto childEnded = [group] {
    if (--group->remaining == 0 && group->done) group->done();
  };

  std::vector<DownloadResource> running;
  for (const auto& [resource, current] : jobs_) {
    if (current.task) running.push_back(resource);
  }
  group->remaining = running.size();
  if (running.empty()) {
    onMain([group](DownloadManager&) {
      if (group->done) group->done();
    });
    return;
  }
  for (const auto& resource : running) {
    Job& current = jobs_.at(resource);
    const auto taken = std::move(current.waiters);
    current.waiters.clear();
    current.isCancelling = true;
    setState(resource, DownloadState::cancelling());
    const std::shared_ptr<JobTask> task = current.task;
    const std::uint64_t jobId = current.id;
    const DownloadDriver* currentDriver = driver(resource);
    const DownloadDriver cancelling = currentDriver ? *currentDriver : DownloadDriver{};
    task->stop.request_stop();
    cancelling.cancel([queue = &mainQueue_, weak = weak_from_this(), task, resource, jobId, taken, childEnded] {
      queue->post([weak, task, resource, jobId, taken, childEnded] {
        const auto self = weak.lock();
        if (!self) return;
        self->deliverAll(taken, false);
        self->whenTaskEnds(task, [resource, jobId, childEnded](DownloadManager& manager) {
          manager.deliverAll(manager.takeJobAfterCancellation(resource, jobId), false);
          manager.setState(resource, DownloadState::cancelled());
          childEnded();
        });
      });
    });
  }
}

}  // namespace zandurex
