#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace zandurex {

// The worker of an actor: one thread running posted tasks one at a time in the
// order they were posted. post and stop may be called from any thread; the
// executor must not be destroyed from its own worker thread.
class SerialExecutor {
 public:
  // A task gets the executor's stop token, so a long task can end early.
  using Task = std::function<void(std::stop_token)>;

  SerialExecutor();
  ~SerialExecutor();  // stops, then waits for the running task to end

  SerialExecutor(const SerialExecutor&) = delete;
  SerialExecutor& operator=(const SerialExecutor&) = delete;

  void post(Task task);
  void post(std::function<void()> task);

  // Drops the queued tasks and signals the running one through its token;
  // tasks posted afterwards are dropped. Does not wait.
  void stop();

 private:
  void run(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Task> tasks_;
  std::jthread worker_;  // last: starts after the queue exists, joins before it goes
};

}  // namespace zandurex
