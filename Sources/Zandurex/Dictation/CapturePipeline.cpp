#include "Dictation/CapturePipeline.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <utility>

#include "audio/LazyAudioBufferConverter.h"
#include "concurrency/DropOldestQueue.h"
#include "concurrency/MainQueue.h"

namespace zandurex {

struct CapturePipeline::Shared {
  Shared(std::size_t capacity, std::unique_ptr<BlockConverting> converter, MainQueue& mainQueue,
         Deliver deliver, std::function<void()> ended)
      : blocks(capacity), converter(std::move(converter)), mainQueue(mainQueue),
        deliver(std::move(deliver)), ended(std::move(ended)) {}

  void wake() {
    signal.fetch_add(1, std::memory_order_release);
    signal.notify_one();
  }

  // Worker: converts until the stream is finished and empty or the stop.
  void run(std::stop_token stop) {
    std::stop_callback wakeOnStop(stop, [this] { wake(); });
    while (!stop.stop_requested()) {
      const std::uint32_t seen = signal.load(std::memory_order_acquire);
      const bool wasFinished = finished.load(std::memory_order_acquire);
      std::optional<OwnedPCMBlock> block = blocks.pop();
      if (!block) {
        if (wasFinished) {
          mainQueue.post([self = self()] {
            if (self->open) self->ended();
          });
          return;
        }
        signal.wait(seen, std::memory_order_acquire);
        continue;
      }
      std::vector<float> samples = converter->convert(*block);
      if (!samples.empty()) handOver(std::move(samples), stop);
    }
  }

  // Worker: waits until the main thread has taken the samples (or the stop).
  void handOver(std::vector<float> samples, std::stop_token stop) {
    const std::uint64_t ticket = ++posted;
    mainQueue.post([self = self(), samples = std::move(samples), ticket]() mutable {
      if (self->open) self->deliver(std::move(samples));
      std::lock_guard lock(self->mutex);
      self->taken = ticket;
      self->takenChanged.notify_all();
    });
    std::unique_lock lock(mutex);
    takenChanged.wait(lock, stop, [&] { return taken >= ticket; });
  }

  std::shared_ptr<Shared> self() { return weakSelf.lock(); }

  DropOldestQueue<OwnedPCMBlock> blocks;
  std::unique_ptr<BlockConverting> converter;  // the worker's
  MainQueue& mainQueue;
  Deliver deliver;
  std::function<void()> ended;
  std::weak_ptr<Shared> weakSelf;
  std::atomic<std::uint32_t> signal{0};
  std::atomic<bool> finished{false};
  bool open = true;  // main thread
  std::uint64_t posted = 0;  // worker
  std::mutex mutex;
  std::condition_variable_any takenChanged;
  std::uint64_t taken = 0;  // under mutex
};

CapturePipeline::CapturePipeline(std::size_t capacity, std::unique_ptr<BlockConverting> converter,
                                 MainQueue& mainQueue, Deliver deliver, std::function<void()> ended)
    : shared_(std::make_shared<Shared>(capacity, std::move(converter), mainQueue, std::move(deliver),
                                       std::move(ended))) {
  shared_->weakSelf = shared_;
  worker_.post([shared = shared_](std::stop_token stop) { shared->run(stop); });
}

CapturePipeline::~CapturePipeline() { cancel(); }

void CapturePipeline::yield(OwnedPCMBlock block) {
  shared_->blocks.push(std::move(block));
  shared_->wake();
}

void CapturePipeline::finish() {
  shared_->finished.store(true, std::memory_order_release);
  shared_->wake();
}

void CapturePipeline::cancel() {
  shared_->open = false;
  worker_.stop();
}

std::int64_t CapturePipeline::dropped() const { return shared_->blocks.dropped(); }

}  // namespace zandurex
