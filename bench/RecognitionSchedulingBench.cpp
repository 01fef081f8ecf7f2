// What the work scheduler costs per work item (the operation does nothing,
// so the time is the hand-over to the scheduler's worker and back), and the
// delay from the end of a spoken phrase to its final line: the wall time of
// the append call in which the live phrase stream closes a phrase and
// publishes its final update, on the realistically sized random transducer
// and the real Silero detector over a 30 s recording fed in 0.1 s blocks.
// Not measured: the detector's own wait for the minimum silence (audio
// time, set to 0.25 s here), loading the models, reading the WAV file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "live/LiveParakeetSession.h"
#include "live/LiveParakeetStream.h"
#include "live/SherpaSlidingWindow.h"
#include "onnx/SherpaRecognizer.h"
#include "recognition/AudioFileReader.h"
#include "scheduling/RecognitionAdmission.h"
#include "scheduling/RecognitionWorkScheduler.h"
#include "vad/StreamingVoiceActivityDetector.h"

namespace {

using namespace zandurex;

void BM_Scheduler_WindowWorkOverhead(benchmark::State& state) {
  RecognitionAdmission gate;
  RecognitionWorkScheduler scheduler(gate);
  const auto channel = RecognitionChannelID::random();
  for (auto _ : state) {
    scheduler.runWindow(RecognitionConsumer::meeting, channel, [] {});
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Scheduler_WindowWorkOverhead)->UseRealTime();

void BM_Scheduler_FinalClaimAndRun(benchmark::State& state) {
  RecognitionAdmission gate;
  RecognitionWorkScheduler scheduler(gate);
  const auto channel = RecognitionChannelID::random();
  for (auto _ : state) {
    const auto ticket = scheduler.claimFinal(RecognitionConsumer::dictation, channel);
    benchmark::DoNotOptimize(scheduler.runFinal(ticket, [] { return 1; }));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Scheduler_FinalClaimAndRun)->UseRealTime();

void BM_LivePhrase_EndOfPhraseToFinalLine(benchmark::State& state) {
  const std::vector<float> recording = AudioFileReader::readSamples(ZANDUREX_BENCH_RECORDING);
  const auto detector = StreamingVoiceActivityDetector::open(ZANDUREX_SILERO_VAD_MODEL);
  const auto recognizer =
      std::make_shared<const SherpaRecognizer>(ZANDUREX_BENCH_MODEL_DIR, 2, SherpaDecoding::greedy(), "");
  if (!detector) {
    state.SkipWithError("no voice-activity detector");
    return;
  }
  std::vector<double> delays;
  for (auto _ : state) {
    VadSettings settings;
    settings.minimumSilenceSeconds = 0.25;
    auto buffer = std::make_shared<SpeechChunkBuffer>(detector, settings, 4800, SpeechChunkBuffer::defaultMaxChunkSamples);
    bool finalPublished = false;
    LiveParakeetStream stream(
        buffer,
        LiveParakeetStream::plainSessions([&] {
          return std::make_shared<SherpaSlidingWindow>(recognizer, SherpaSlidingWindow::Configuration::liveSubtitles());
        }),
        [&](const LiveParakeetUpdate& update) { finalPublished |= update.isFinal; });
    for (std::size_t offset = 0; offset < recording.size(); offset += 1600) {
      finalPublished = false;
      const auto start = std::chrono::steady_clock::now();
      stream.append(std::span<const float>(recording).subspan(offset, std::min<std::size_t>(1600, recording.size() - offset)));
      const double milliseconds =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (finalPublished) delays.push_back(milliseconds);
    }
    stream.stop();
  }
  if (delays.empty()) {
    state.SkipWithError("no phrase was closed");
    return;
  }
  std::sort(delays.begin(), delays.end());
  double sum = 0;
  for (const double delay : delays) sum += delay;
  state.counters["phrases"] = static_cast<double>(delays.size());
  state.counters["meanMs"] = sum / static_cast<double>(delays.size());
  state.counters["medianMs"] = delays[delays.size() / 2];
  state.counters["maxMs"] = delays.back();
}
BENCHMARK(BM_LivePhrase_EndOfPhraseToFinalLine)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace
