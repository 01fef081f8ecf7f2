#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

#include "concurrency/MainQueue.h"
#include "downloads/DownloadDriver.h"
#include "downloads/DownloadResource.h"
#include "downloads/DownloadState.h"

namespace zandurex {

// The one place through which every downloadable resource is checked, queued,
// downloaded, waited for, cancelled and removed. Callers that ask for the same
// resource share one job; each job runs its resource's driver on the driver's
// queue.
//
// Threading: every member is called on the main thread, and every completion
// and observer runs there. Driver callbacks may arrive on any thread; they
// only post a step to the main queue, which must outlive the drivers' work.
// Late reports are recognised and dropped: jobs carry a fresh id, each
// resource a revision counter for checks, a job under cancellation a flag.
class DownloadManager : public std::enable_shared_from_this<DownloadManager> {
 public:
  using Admission = std::function<bool()>;
  using StateObserver = std::function<void(const DownloadResource&, const DownloadState&)>;

  struct PrepareOptions {
    DownloadPurpose purpose = DownloadPurpose::required;
    // Asked on the main thread when prepare is called and each time the job
    // is about to start; false withdraws the caller.
    Admission admission = [] { return true; };
    // With false a resource already `ready` answers at once without a job.
    bool requiresDownload = false;
    // The caller's cancellation: a stop request withdraws its waiter.
    std::stop_token cancellation = {};
  };

  // `resources` followed by the table's other keys, every one `checking`.
  static std::shared_ptr<DownloadManager> create(MainQueue& mainQueue, std::vector<DownloadResource> resources,
                                                 DownloadDriverTable drivers);

  DownloadManager(const DownloadManager&) = delete;
  DownloadManager& operator=(const DownloadManager&) = delete;
  ~DownloadManager();

  // `checking` for a resource the manager never saw.
  DownloadState state(const DownloadResource& resource) const;
  const std::vector<DownloadResource>& resources() const { return resources_; }

  // Adds or replaces drivers; answers the resources that were new. Running
  // jobs keep the driver they started with.
  std::vector<DownloadResource> registerDrivers(const DownloadDriverTable& drivers);

  // Checks the resources one after another, skipping those with a job or a
  // removal; `done` runs after the last.
  void refresh(std::vector<DownloadResource> resources, std::function<void()> done = {});

  // Joins or starts the resource's job; `completion` gets true when the
  // resource is ready for use, false on failure, refusal or withdrawal.
  void prepare(const DownloadResource& resource, PrepareOptions options, std::function<void(bool)> completion);

  // Withdraws every `preload` waiter of the resource.
  void cancelPreloads(const DownloadResource& resource);

  // Stops whatever runs for the resource (all its callers get false) and
  // deletes it through its driver; `done` runs when that has ended. A second
  // call during a removal waits for the first.
  void remove(const DownloadResource& resource, std::function<void()> done = {});

  // Cancels every running job (callers get false); jobs still waiting for a
  // serial queue stay as they are. `done` runs when all have ended.
  void cancelAllInFlight(std::function<void()> done = {});

  // Every state assignment, as it happens. Observers must not call back into
  // the manager synchronously.
  std::uint64_t observeStates(StateObserver observer);
  void stopObserving(std::uint64_t observation);

 private:
  struct Continuation;
  struct JobTask;
  struct Waiter {
    DownloadPurpose purpose;
    Admission admission;
    std::shared_ptr<Continuation> continuation;
  };
  struct Job {
    std::uint64_t id = 0;
    DownloadResource resource;
    DownloadQueue queue;
    std::map<std::uint64_t, Waiter> waiters;
    std::shared_ptr<JobTask> task;  // absent while waiting for a serial queue
    bool isCancelling = false;
  };
  struct Removal;

  DownloadManager(MainQueue& mainQueue, std::vector<DownloadResource> resources, DownloadDriverTable drivers);

  // Runs `step` on the main thread later, while the manager still exists.
  void onMain(std::function<void(DownloadManager&)> step);
  void setState(const DownloadResource& resource, DownloadState state);
  const DownloadDriver* driver(const DownloadResource& resource) const;
  Job* job(const DownloadResource& resource);
  std::uint64_t invalidateChecks(const DownloadResource& resource);
  void deliver(const std::shared_ptr<Continuation>& continuation, bool value);
  void deliverAll(const std::map<std::uint64_t, Waiter>& waiters, bool value);
  void whenTaskEnds(const std::shared_ptr<JobTask>& task, std::function<void(DownloadManager&)> step);
  static void endTask(const std::shared_ptr<JobTask>& task, DownloadManager* manager);

  void refreshNext(std::vector<DownloadResource> resources, std::size_t index, std::function<void()> done);
  void checkOne(std::vector<DownloadResource> resources, std::size_t index, std::function<void()> done);
  void enqueueOrStart(const DownloadResource& resource, const DownloadQueue& queue);
  void start(const DownloadResource& resource);
  void runJobTask(const DownloadResource& resource, DownloadDriver driver, std::uint64_t jobId,
                  std::shared_ptr<JobTask> task);
  bool admitWaiters(const DownloadResource& resource);
  void updateProgress(std::optional<double> fraction, const DownloadResource& resource, std::uint64_t jobId);
  void finish(const DownloadResource& resource, std::uint64_t jobId, const std::exception_ptr& error);
  void releaseQueue(const Job& job);
  void removePending(const Job& job);

  // Cancellation and removal.
  void cancelWaiter(std::uint64_t waiterId, const DownloadResource& resource);
  void completeCancellation(const DownloadResource& resource, std::uint64_t jobId, bool installed,
                            const std::shared_ptr<Continuation>& continuation);
  std::map<std::uint64_t, Waiter> takeJobAfterCancellation(const DownloadResource& resource, std::uint64_t jobId);
  void removeResource(const DownloadResource& resource, std::function<void(DownloadManager&)> finished);
  void removeThroughDriver(const DownloadResource& resource, const DownloadDriver& driver,
                           std::function<void(DownloadManager&)> finished);

  MainQueue& mainQueue_;
  std::unordered_map<DownloadResource, DownloadState> states_;
  std::vector<DownloadResource> resources_;
  std::unordered_map<DownloadResource, DownloadDriver> drivers_;
  std::unordered_map<DownloadResource, Job> jobs_;
  std::unordered_map<DownloadResource, std::uint64_t> resourceRevisions_;
  std::unordered_map<DownloadResource, std::uint64_t> driverRevisions_;
  std::unordered_map<DownloadResource, std::shared_ptr<Removal>> removals_;
  std::map<std::string, DownloadResource> activeSerial_;
  std::map<std::string, std::vector<DownloadResource>> pendingSerial_;
  std::map<std::uint64_t, StateObserver> observers_;
  std::uint64_t nextIdentifier_ = 1;  // jobs, waiters and observations
};

}  // namespace zandurex
