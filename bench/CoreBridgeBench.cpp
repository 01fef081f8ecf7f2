// The same small request as the core benchmark, this time through CoreBridge
// with a typed request record encoded and a typed answer decoded: the cost a
// component of the application pays per core call.
#include <optional>
#include <string>
#include <vector>

#include "LatencyCounters.h"
#include "bridge/CoreBridge.h"
#include "kolvi_core.h"

namespace {

struct LanguageRequest {
  std::vector<std::string> preferred;
  std::optional<std::string> chosen;
  std::string platform;
};
ZANDUREX_JSON_RECORD(LanguageRequest, preferred, chosen, platform)

struct LanguageAnswer {
  std::string language;
};
ZANDUREX_JSON_RECORD(LanguageAnswer, language)

void BM_CoreBridge_TypedCall(benchmark::State& state) {
  const LanguageRequest request{{"pt-BR", "ru-RU", "en-US"}, std::nullopt, "linux"};
  zandurex::bench::measure_latency(state, [&] {
    auto answer = zandurex::CoreBridge::call<LanguageAnswer>(kolvi_interface_language, request);
    benchmark::DoNotOptimize(answer);
  });
}
BENCHMARK(BM_CoreBridge_TypedCall);

void BM_CoreBridge_Tolerated(benchmark::State& state) {
  const LanguageRequest request{{"de"}, "uk_UA", "linux"};
  zandurex::bench::measure_latency(state, [&] {
    auto answer = zandurex::CoreBridge::tolerated<LanguageAnswer>(kolvi_interface_language, request,
                                                                   "kolvi_interface_language");
    benchmark::DoNotOptimize(answer);
  });
}
BENCHMARK(BM_CoreBridge_Tolerated);

}  // namespace

BENCHMARK_MAIN();
