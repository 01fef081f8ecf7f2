#pragma once
// Per-call latency of a benchmarked operation, reported as median and p99
// counters beside Google Benchmark's own mean time per iteration.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace zandurex::bench {

template <class Operation>
void measure_latency(benchmark::State& state, Operation&& operation) {
  std::vector<double> nanoseconds;
  nanoseconds.reserve(1 << 20);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    operation();
    const auto end = std::chrono::steady_clock::now();
    nanoseconds.push_back(std::chrono::duration<double, std::nano>(end - start).count());
  }
  std::sort(nanoseconds.begin(), nanoseconds.end());
  const auto at = [&](double fraction) { return nanoseconds[static_cast<size_t>(fraction * (nanoseconds.size() - 1))]; };
  state.counters["median_ns"] = at(0.5);
  state.counters["p99_ns"] = at(0.99);
}

}  // namespace zandurex::bench
