// Round trip of a small request through an exported core function: read,
// rule, write, copy and free, as the application pays it on every call.
// Not measured: the bridge's typed encoding (see the bridge benchmark).
#include <string>

#include "LatencyCounters.h"
#include "kolvi_core.h"

namespace {

void BM_InterfaceLanguage_Pick(benchmark::State& state) {
  const char* request = R"({"chosen":null,"preferred":["pt-BR","ru-RU","en-US"],"platform":"linux"})";
  zandurex::bench::measure_latency(state, [&] {
    char* answer = kolvi_interface_language(request);
    std::string copy(answer);
    kolvi_string_free(answer);
    benchmark::DoNotOptimize(copy);
  });
}
BENCHMARK(BM_InterfaceLanguage_Pick);

void BM_InterfaceLanguage_List(benchmark::State& state) {
  zandurex::bench::measure_latency(state, [] {
    char* answer = kolvi_interface_languages();
    benchmark::DoNotOptimize(answer);
    kolvi_string_free(answer);
  });
}
BENCHMARK(BM_InterfaceLanguage_List);

}  // namespace

BENCHMARK_MAIN();
