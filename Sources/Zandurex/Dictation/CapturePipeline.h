#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "audio/OwnedPCMBlock.h"
#include "concurrency/SerialExecutor.h"

namespace zandurex {

class BlockConverting;
class MainQueue;

// The way of one capture attempt's blocks from the capture's thread to the
// main thread: a bounded stream that keeps the newest blocks (every block
// pushed out is counted), a worker that converts them to recognition
// samples, and a hand-over that gives each non-empty result to the main
// thread and waits until it was taken, so samples arrive in capture order
// and a slow main thread makes the stream fill up rather than the memory.
class CapturePipeline {
 public:
  using Deliver = std::function<void(std::vector<float>)>;

  // deliver and ended run on the main queue, which outlives the pipeline;
  // ended runs once after the last block of a finished stream was handed over.
  CapturePipeline(std::size_t capacity, std::unique_ptr<BlockConverting> converter,
                  MainQueue& mainQueue, Deliver deliver, std::function<void()> ended);
  ~CapturePipeline();

  CapturePipeline(const CapturePipeline&) = delete;
  CapturePipeline& operator=(const CapturePipeline&) = delete;

  // The capture's thread: never waits and never locks.
  void yield(OwnedPCMBlock block);

  // Main thread, after the producer stopped: the worker converts what is
  // queued and then ends.
  void finish();

  // Main thread: ends the worker; nothing more is delivered, not even what
  // was already on its way to the main thread.
  void cancel();

  // Blocks pushed out of the full stream so far; any thread.
  std::int64_t dropped() const;

 private:
  struct Shared;

  std::shared_ptr<Shared> shared_;
  SerialExecutor worker_;  // last: its task uses the state above
};

}  // namespace zandurex
