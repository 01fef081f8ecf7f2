// The capture path: what the sound server's read callback costs per block
// (validate, copy into a preallocated slot, hand over through the queue), and
// the delay from a sample entering the server to its block reaching the
// consumer. The second needs a running server (tools/test-env).
#include <pulse/stream.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include "audio/CaptureIOProc.h"
#include "audio/PulseAudioSystem.h"
#include "audio/PulseCapture.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A stream that is the benchmark itself: it calls deliver directly.
struct BenchStream : zandurex::RecordStream {
  std::optional<zandurex::OwnedPCMFormat> format;
  void start(zandurex::CaptureIOProc&) override {}
  std::optional<zandurex::OwnedPCMFormat> runningFormat() override { return format; }
  void stop() override {}
};

// One 10 ms block per call: 160 mono frames at 16 kHz or 480 stereo at 48 kHz.
// Every 64 calls the timer pauses until the consumer has caught up, so every
// call measured takes the copying path, never the dropping one.
void BM_CaptureIOProc_Deliver(benchmark::State& state) {
  const auto channels = static_cast<std::uint32_t>(state.range(0));
  const double rate = channels == 1 ? 16000 : 48000;
  BenchStream stream;
  stream.format = zandurex::OwnedPCMFormat{zandurex::PcmSampleFormat::float32, true, channels, rate};
  zandurex::CaptureIOProc proc("запись микрофона");
  std::atomic<std::int64_t> delivered{0};
  (void)proc.start(stream, *stream.format, [&](zandurex::OwnedPCMBlock) { ++delivered; });
  const std::vector<float> block(static_cast<std::size_t>(rate / 100) * channels, 0.25f);
  std::vector<double> nanoseconds;
  std::int64_t pushed = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    proc.deliver(block.data(), block.size() * sizeof(float));
    nanoseconds.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
    if (++pushed % 64 == 0) {
      state.PauseTiming();
      while (delivered.load() < pushed) std::this_thread::yield();
      state.ResumeTiming();
    }
  }
  proc.stop(stream);
  std::sort(nanoseconds.begin(), nanoseconds.end());
  state.counters["median_ns"] = nanoseconds[nanoseconds.size() / 2];
  state.counters["p99_ns"] = nanoseconds[static_cast<std::size_t>(0.99 * (nanoseconds.size() - 1))];
  state.counters["dropped"] = static_cast<double>(proc.droppedBuffers());
}
BENCHMARK(BM_CaptureIOProc_Deliver)->Arg(1)->Arg(2);

// Plays clicks into the default sink every 100 ms and times each click from
// the write that hands it to the server to the block of the sink's monitor
// that brings it to the consumer. Includes the player's 10 ms buffer.
class ClickPlayer {
 public:
  explicit ClickPlayer(std::shared_ptr<zandurex::PulseContext> context)
      : context_(std::move(context)) {
    zandurex::PulseContext::Lock lock(*context_);
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, 16000, 1};
    stream_ = pa_stream_new(context_->context(), "click", &spec, nullptr);
    pa_stream_set_write_callback(stream_, &ClickPlayer::onWrite, this);
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    attributes.tlength = 160 * sizeof(float);
    attributes.prebuf = static_cast<std::uint32_t>(-1);
    attributes.minreq = static_cast<std::uint32_t>(-1);
    pa_stream_connect_playback(stream_, nullptr, &attributes, PA_STREAM_ADJUST_LATENCY, nullptr,
                               nullptr);
  }
  ~ClickPlayer() {
    zandurex::PulseContext::Lock lock(*context_);
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_disconnect(stream_);
    pa_stream_unref(stream_);
  }

  std::vector<Clock::time_point> clicks() {
    std::lock_guard guard(mutex_);
    return written_;
  }

 private:
  static void onWrite(pa_stream* stream, std::size_t bytes, void* self) {
    auto* player = static_cast<ClickPlayer*>(self);
    std::vector<float> samples(bytes / sizeof(float), 0.0f);
    const auto now = Clock::now();
    if (now >= player->nextClick_ && samples.size() >= 16) {
      std::fill_n(samples.begin(), 16, 0.9f);
      player->nextClick_ = now + 100ms;
      std::lock_guard guard(player->mutex_);
      player->written_.push_back(now);
    }
    pa_stream_write(stream, samples.data(), samples.size() * sizeof(float), nullptr, 0,
                    PA_SEEK_RELATIVE);
  }

  std::shared_ptr<zandurex::PulseContext> context_;
  pa_stream* stream_ = nullptr;
  Clock::time_point nextClick_ = Clock::now() + 300ms;
  std::mutex mutex_;
  std::vector<Clock::time_point> written_;
};

void BM_PulseCapture_EndToEndDelay(benchmark::State& state) {
  zandurex::PulseAudioSystem system;
  std::unique_ptr<zandurex::AudioCapture> capture;
  try {
    const std::string monitor = system.defaultInputDeviceUID();
    capture = system.openInputDevice(monitor, system.deviceID(monitor));
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  std::mutex mutex;
  std::vector<Clock::time_point> arrivals;
  bool inClick = false;
  (void)capture->startBlocks([&](zandurex::OwnedPCMBlock block) {
    const auto now = Clock::now();
    const auto& bytes = block.buffers.at(0).bytes;
    const auto* samples = reinterpret_cast<const float*>(bytes.data());
    const std::size_t count = bytes.size() / sizeof(float);
    const bool loud = std::any_of(samples, samples + count, [](float s) { return s > 0.5f; });
    if (loud && !inClick) {
      std::lock_guard guard(mutex);
      arrivals.push_back(now);
    }
    inClick = loud;
  });
  std::vector<double> delays;
  for (auto _ : state) {
    ClickPlayer player(system.connection());
    std::this_thread::sleep_for(5300ms);
    const auto clicks = player.clicks();
    std::lock_guard guard(mutex);
    // Each arrival belongs to the last click written before it; clicks are
    // 100 ms apart, so a longer delay could not be told apart.
    for (const auto arrival : arrivals) {
      const auto after = std::upper_bound(clicks.begin(), clicks.end(), arrival);
      if (after == clicks.begin()) continue;
      const double delay = std::chrono::duration<double, std::milli>(arrival - *(after - 1)).count();
      if (delay < 100) delays.push_back(delay);
    }
    arrivals.clear();
  }
  capture->stop();
  if (delays.empty()) {
    state.SkipWithError("no click came back through the monitor");
    return;
  }
  std::sort(delays.begin(), delays.end());
  state.counters["clicks"] = static_cast<double>(delays.size());
  state.counters["median_ms"] = delays[delays.size() / 2];
  state.counters["p99_ms"] = delays[static_cast<std::size_t>(0.99 * (delays.size() - 1))];
}
BENCHMARK(BM_PulseCapture_EndToEndDelay)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
