#pragma once
// Stand-ins for the input device and the output fader of the dictation
// recording tests, and a way to run the manual main queue until a worker's
// posts have arrived.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "audio/AudioCapture.h"
#include "audio/LazyAudioBufferConverter.h"
#include "audio/SystemAudioFader.h"
#include "concurrency/ManualMainQueue.h"

namespace zandurex::test {

// Drains the queue until the condition holds; a generous real-time safety net
// (10 s) turns a hang into a failed check instead.
template <class Condition>
[[nodiscard]] bool drainUntil(ManualMainQueue& queue, Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    queue.drain();
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// 16 kHz mono float blocks, handed in by the test as the device would.
class FakeInputCapture final : public AudioCapture {
 public:
  OwnedPCMFormat format() const override { return {PcmSampleFormat::float32, true, 1, 16000}; }

  CaptureStart startBlocks(CaptureIOProc::BlockHandler onBlock, CaptureEndHandler) override {
    if (startFailure) std::rethrow_exception(startFailure);
    handler = std::move(onBlock);
    return CaptureStart::started;
  }

  // The producer's side: one block of these samples.
  void deliver(const std::vector<float>& samples) {
    if (!handler) return;  // stopped: a device delivers nothing more
    OwnedPCMBlock block;
    block.format = format();
    block.frameCount = static_cast<std::uint32_t>(samples.size());
    OwnedPCMBlock::Buffer buffer;
    buffer.channelCount = 1;
    buffer.bytes.resize(samples.size() * sizeof(float));
    std::memcpy(buffer.bytes.data(), samples.data(), buffer.bytes.size());
    block.buffers.push_back(std::move(buffer));
    handler(std::move(block));
  }

  std::exception_ptr startFailure;
  CaptureIOProc::BlockHandler handler;
  int stops = 0;

 protected:
  void stopCapture() override {
    ++stops;
    handler = nullptr;
  }
};

// Counts the blocks the worker has converted, so a test knows when it waits.
class CountingConverter final : public BlockConverting {
 public:
  std::vector<float> convert(const OwnedPCMBlock& block) override {
    auto samples = inner_.convert(block);
    ++converted;
    converted.notify_all();
    return samples;
  }
  std::atomic<int> converted{0};

 private:
  LazyAudioBufferConverter inner_;
};

class RecordingFader final : public PlaybackFading {
 public:
  void fade(std::int64_t attenuationPercent, std::function<void()> done) override {
    fades.push_back(attenuationPercent);
    if (done) done();
  }
  void restore() override { ++restores; }

  std::vector<std::int64_t> fades;
  int restores = 0;
};

}  // namespace zandurex::test
