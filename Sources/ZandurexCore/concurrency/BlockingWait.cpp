#include "concurrency/BlockingWait.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace zandurex {

bool BlockingWait::run(std::chrono::milliseconds timeout, std::function<void()> body) {
  struct Signal {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
  };
  auto signal = std::make_shared<Signal>();
  std::thread([signal, body = std::move(body)] {
    body();
    const std::lock_guard lock(signal->mutex);
    signal->done = true;
    signal->finished.notify_all();
  }).detach();
  std::unique_lock lock(signal->mutex);
  return signal->finished.wait_for(lock, timeout, [&] { return signal->done; });
}

}  // namespace zandurex
