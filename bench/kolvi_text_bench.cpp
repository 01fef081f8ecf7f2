// The dictation text rules on the sizes the application feeds them: one 4 s
// chunk placed onto a 2-minute transcript, and voice commands and the
// replacement dictionary over a 100-word text. Each call is the full round
// trip through the exported function (read, rule, write, copy, free).
// Not measured: building the request text, which the bridge does.
#include <string>
#include <vector>

#include "LatencyCounters.h"
#include "kolvi_core.h"

namespace {

// Spoken Russian at about 2.5 words a second.
constexpr int kChunkWords = 10;         // 4 s
constexpr int kTranscriptWords = 300;   // 2 min
constexpr int kTextWords = 100;

const std::vector<std::string> kWords = {"мы", "сегодня", "обсудили", "новый", "релиз", "и", "решили",
                                         "перенести", "запуск", "на", "следующую", "неделю", "потому", "что",
                                         "тесты", "ещё", "не", "прошли", "гонна", "кубер"};

std::string words(int count, int offset = 0) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ' ';
    text += kWords[static_cast<size_t>(i + offset) % kWords.size()];
  }
  return text;
}

void round_trip(char* (*function)(const char*), const std::string& request) {
  char* answer = function(request.c_str());
  std::string copy(answer);
  kolvi_string_free(answer);
  benchmark::DoNotOptimize(copy);
}

// The chunk repeats the transcript's last three words (overlapping audio):
// the overlap is removed, then the rest is seamed on. Reading the 2-minute
// transcript out of the request dominates; the rules read only its end.
void BM_Text_SeamChunkOntoTranscript(benchmark::State& state) {
  const std::string transcript = words(kTranscriptWords) + ".";
  const std::string chunk = "Обсудили новый релиз " + words(kChunkWords - 3, 3) + ".";
  const std::string dedupe = R"({"previous":")" + transcript + R"(","new":")" + chunk + R"("})";
  const std::string seam = R"({"previousLastCharacter":".","piece":")" + chunk + R"("})";
  zandurex::bench::measure_latency(state, [&] {
    round_trip(kolvi_dictation_transcript_dedupe_overlap, dedupe);
    round_trip(kolvi_dictation_transcript_seam, seam);
  });
}
BENCHMARK(BM_Text_SeamChunkOntoTranscript);

void BM_Text_JoinTwoMinutes(benchmark::State& state) {
  std::string request = R"({"pieces":[)";
  for (int piece = 0; piece < kTranscriptWords / kChunkWords; ++piece) {
    request += (piece > 0 ? ",\"" : "\"") + std::string("Ну ") + words(kChunkWords - 1, piece) + ".\"";
  }
  request += "]}";
  zandurex::bench::measure_latency(state, [&] { round_trip(kolvi_dictation_transcript_join, request); });
}
BENCHMARK(BM_Text_JoinTwoMinutes);

// Built-in table, with a command every 20 words.
void BM_Text_VoicePunctuation100Words(benchmark::State& state) {
  std::string text;
  for (int block = 0; block < kTextWords / 20; ++block) {
    text += words(18, block) + (block % 2 == 0 ? " запятая " : " точка ") + "новая строка ";
  }
  const std::string request = R"({"text":")" + text + R"("})";
  zandurex::bench::measure_latency(state, [&] { round_trip(kolvi_voice_punctuation_apply, request); });
}
BENCHMARK(BM_Text_VoicePunctuation100Words);

// Twenty entries, two of which occur in the text; with the offset map.
void BM_Text_Replacements100Words(benchmark::State& state) {
  std::string entries = R"([{"heard":"гонна","write":"собираемся"},{"heard":"кубер","write":"Kubernetes"})";
  for (int i = 0; i < 18; ++i) entries += R"(,{"heard":"слово )" + std::to_string(i) + R"(","write":"x"})";
  entries += "]";
  const std::string request = R"({"entries":)" + entries + R"(,"text":")" + words(kTextWords) + R"("})";
  zandurex::bench::measure_latency(state, [&] { round_trip(kolvi_replacements_apply_with_offsets, request); });
}
BENCHMARK(BM_Text_Replacements100Words);

}  // namespace
