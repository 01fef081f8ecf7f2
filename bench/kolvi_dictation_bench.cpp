// The two capture rules called while audio flows: the level meter once per
// captured block and the capture-tail check every 50 ms after release over the
// rolling frame history (up to 3,000 levels, one minute of 20 ms frames).
// Measured: request text, read, rule, write, copy and free, as the bridge pays
// them. Not measured: the block's RMS and the frame levels, which the
// application computes before the call.
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "LatencyCounters.h"
#include "kolvi_core.h"

namespace {

constexpr int kSampleRate = 16000;
constexpr int kBlockSamples = kSampleRate / 100;  // 10 ms
constexpr int kTailFrames = 3000;

std::string call_and_copy(char* (*function)(const char*), const char* request) {
  char* answer = function(request);
  std::string copy(answer != nullptr ? answer : "");
  kolvi_string_free(answer);
  return copy;
}

// RMS values of a spoken-like signal, one per 10 ms block.
std::vector<double> block_levels(int blocks) {
  std::mt19937 random(7);
  std::normal_distribution<double> noise(0.0, 0.02);
  std::vector<double> levels;
  for (int block = 0; block < blocks; ++block) {
    const double loudness = block % 40 < 25 ? 0.3 : 0.01;  // syllables and pauses
    double sum = 0;
    for (int i = 0; i < kBlockSamples; ++i) {
      const double sample = loudness * std::sin(i * 0.2) + noise(random);
      sum += sample * sample;
    }
    levels.push_back(std::sqrt(sum / kBlockSamples));
  }
  return levels;
}

void BM_AudioLevel_Block(benchmark::State& state) {
  const auto levels = block_levels(1024);
  double smoothed = 0;
  std::size_t next = 0;
  char request[160];
  zandurex::bench::measure_latency(state, [&] {
    std::snprintf(request, sizeof request, R"({"rms":%.17g,"smoothed":%.17g,"minimumDecibels":-60.0,"maximumDecibels":0.0})",
                  levels[next++ % levels.size()], smoothed);
    const auto answer = call_and_copy(kolvi_audio_level, request);
    smoothed = std::strtod(answer.c_str() + answer.find(':') + 1, nullptr);
    benchmark::DoNotOptimize(smoothed);
  });
}
BENCHMARK(BM_AudioLevel_Block);

// Background around -65 dB with speech around -25 dB; silent frames arrive as
// "-inf", as the bridge writes them.
std::string tail_request() {
  std::mt19937 random(11);
  std::normal_distribution<double> background(-65.0, 3.0);
  std::normal_distribution<double> speech(-25.0, 4.0);
  std::string request = R"({"frames":[)";
  for (int frame = 0; frame < kTailFrames; ++frame) {
    if (frame > 0) request += ',';
    if (frame % 97 == 0) {
      request += R"("-inf")";
    } else {
      request += std::to_string(frame % 50 < 30 ? speech(random) : background(random));
    }
  }
  return request + "]}";
}

void BM_CaptureTail_IsSpeaking3000(benchmark::State& state) {
  const auto request = tail_request();
  zandurex::bench::measure_latency(state, [&] {
    benchmark::DoNotOptimize(call_and_copy(kolvi_capture_tail_is_speaking, request.c_str()));
  });
}
BENCHMARK(BM_CaptureTail_IsSpeaking3000);

}  // namespace
