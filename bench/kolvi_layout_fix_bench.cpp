// The last-word typo check and the sentence check on the road the host takes
// at every word end: the first call (the host is asked about the words) and
// the deciding call with the answers, each a full round trip through the
// export with the US and Russian layouts. Not measured: building the request
// text.
#include <nlohmann/json.hpp>
#include <string>

#include "LatencyCounters.h"
#include "kolvi_core.h"

namespace {

// US and Russian letter keys (macOS key codes) with their characters.
std::string layouts() {
  const char* codes[] = {"12", "13", "14", "15", "17", "16", "32", "34", "31", "35", "0", "1", "2",
                         "3",  "5",  "4",  "38", "40", "37", "6",  "7",  "8",  "9",  "11", "45", "46"};
  const char* latin = "qwertyuiopasdfghjklzxcvbnm";
  const char* cyrillic[] = {"й", "ц", "у", "к", "е", "н", "г", "ш", "щ", "з", "ф", "ы", "в",
                            "а", "п", "р", "о", "л", "д", "я", "ч", "с", "м", "и", "т", "ь"};
  std::string us = R"({"id":"us","language":"en","table":{"49":" ")";
  std::string ru = R"({"id":"ru","language":"ru","table":{"49":" ")";
  for (int i = 0; i < 26; ++i) {
    us += std::string(",\"") + codes[i] + "\":\"" + latin[i] + "\"";
    ru += std::string(",\"") + codes[i] + "\":\"" + cyrillic[i] + "\"";
  }
  return "[" + us + "}}," + ru + "}}]";
}

// "wrold" on the US layout, ended by the space bar.
std::string typo_request(const std::string& extra) {
  return R"({"keys":["13","15","31","37","2"],"boundary":"49","active":"us","layouts":)" + layouts() + extra + "}";
}

void round_trip(char* (*function)(const char*), const std::string& request) {
  char* answer = function(request.c_str());
  std::string copy(answer != nullptr ? answer : "");
  kolvi_string_free(answer);
  benchmark::DoNotOptimize(copy);
}

void BM_LayoutFix_TypoAsk(benchmark::State& state) {
  const std::string request = typo_request("");
  zandurex::bench::measure_latency(state, [&] { round_trip(kolvi_layout_fix_typo, request); });
}
BENCHMARK(BM_LayoutFix_TypoAsk);

void BM_LayoutFix_TypoDecide(benchmark::State& state) {
  const std::string request = typo_request(R"(,"typedKnown":false,"guesses":["world","wold","would"])");
  zandurex::bench::measure_latency(state, [&] { round_trip(kolvi_layout_fix_typo, request); });
}
BENCHMARK(BM_LayoutFix_TypoDecide);

// A 200-character sentence of Russian words typed on the US layout.
std::string sentence_request(const std::string& extra) {
  std::string text;
  while (text.size() < 200) text += "ghbdtn vbh rfr ltkf ";
  return R"({"text":")" + text + R"(","atStart":true,"active":"us","pairs":["en-ru"],"layouts":)" + layouts() + extra +
         "}";
}

// The first call's questions answered: every Russian reading a word, every
// typed form none.
std::string sentence_answers() {
  char* answer = kolvi_layout_fix_sentence(sentence_request("").c_str());
  const auto asked = nlohmann::json::parse(answer != nullptr ? answer : "{}");
  kolvi_string_free(answer);
  auto known = nlohmann::json::array();
  for (auto item : asked.value("check", nlohmann::json::array())) {
    item["known"] = item["language"] == "ru";
    known.push_back(item);
  }
  return R"(,"known":)" + known.dump();
}

void BM_LayoutFix_SentenceAsk(benchmark::State& state) {
  const std::string request = sentence_request("");
  zandurex::bench::measure_latency(state, [&] { round_trip(kolvi_layout_fix_sentence, request); });
}
BENCHMARK(BM_LayoutFix_SentenceAsk);

void BM_LayoutFix_SentenceDecide(benchmark::State& state) {
  const std::string request = sentence_request(sentence_answers());
  zandurex::bench::measure_latency(state, [&] { round_trip(kolvi_layout_fix_sentence, request); });
}
BENCHMARK(BM_LayoutFix_SentenceDecide);

}  // namespace
