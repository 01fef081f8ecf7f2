#include "concurrency/SerialExecutor.h"

#include <utility>

namespace zandurex {

SerialExecutor::SerialExecutor()
    : worker_([this](std::stop_token stop) { run(std::move(stop)); }) {}

SerialExecutor::~SerialExecutor() { stop(); }

void SerialExecutor::post(Task task) {
  if (!task) return;
  {
    std::lock_guard guard(mutex_);
    if (worker_.get_stop_token().stop_requested()) return;
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void SerialExecutor::post(std::function<void()> task) {
  if (!task) return;
  post(Task([task = std::move(task)](std::stop_token) { task(); }));
}

void SerialExecutor::stop() {
  std::deque<Task> dropped;  // destroyed outside the lock: a task's captures may post
  {
    std::lock_guard guard(mutex_);
    worker_.request_stop();
    dropped.swap(tasks_);
  }
  wake_.notify_all();
}

void SerialExecutor::run(std::stop_token stop) {
  for (;;) {
    Task task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, stop, [this] { return !tasks_.empty(); });
      if (stop.stop_requested()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    task(stop);
  }
}

}  // namespace zandurex
