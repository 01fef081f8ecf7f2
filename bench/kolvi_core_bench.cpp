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


// One typed word through both word steps, as the layout-correction bridge
// pays it: "ghbdtn" on a US layout with a Russian layout installed, the spell
// checker's answers in the second request. Not measured: the host's spell
// checker. The first call also builds every built-in table.
const char* kWordCandidates =
    R"({"keys":["5","4","11","2","17","45"],"boundary":"49","active":"us","pairs":["en-ru"],"layouts":[)"
    R"({"id":"us","language":"en","table":{"5":"g","4":"h","11":"b","2":"d","17":"t","45":"n","49":" ","43":","}},)"
    R"({"id":"ru","language":"ru","table":{"5":"п","4":"р","11":"и","2":"в","17":"е","45":"т","49":" ","43":"б"}}]})";

std::string word_decide_request() {
  std::string request = kWordCandidates;
  request.insert(request.size() - 1, R"(,"known":[{"language":"en","word":"ghbdtn","known":false},)"
                                     R"({"language":"ru","word":"привет","known":true}])");
  return request;
}

void candidates_and_decide(const std::string& decide_request) {
  char* candidates = kolvi_layout_fix_candidates(kWordCandidates);
  char* decision = kolvi_layout_fix_decide(decide_request.c_str());
  benchmark::DoNotOptimize(candidates);
  benchmark::DoNotOptimize(decision);
  kolvi_string_free(candidates);
  kolvi_string_free(decision);
}

// Registered first among the word benchmarks: its single call builds the tables.
void BM_LayoutFix_FirstCall(benchmark::State& state) {
  const auto request = word_decide_request();
  zandurex::bench::measure_latency(state, [&] { candidates_and_decide(request); });
}
BENCHMARK(BM_LayoutFix_FirstCall)->Iterations(1)->Repetitions(1);

void BM_LayoutFix_CandidatesAndDecide(benchmark::State& state) {
  const auto request = word_decide_request();
  zandurex::bench::measure_latency(state, [&] { candidates_and_decide(request); });
}
BENCHMARK(BM_LayoutFix_CandidatesAndDecide);

}  // namespace

BENCHMARK_MAIN();
