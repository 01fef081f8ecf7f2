#pragma once
// The metrics of one activity (plain dictation, translated dictation,
// secretary mode, subtitles, hover translation) within one aggregation window.
#include <array>
#include <cstdint>
#include <string_view>

#include "json/Json.h"
#include "usage/Metric.h"

namespace kolvi::usage {

// Least speech time in seconds for which characters per minute are computed.
inline constexpr double kMinimumSpeechSeconds = 0.1;

enum class Row { Seconds, Chars, CharsPerMinute, LatencyMs, RecognizeMs, TranslateMs, StyleMs };

// Row names in the order of the bucket's event fields.
inline constexpr std::array<std::string_view, 7> kRowNames = {
    "seconds", "chars", "charsPerMinute", "latencyMs", "recognizeMs", "translateMs", "styleMs"};

struct Bucket {
  std::int64_t count = 0;
  std::int64_t tailTimeouts = 0;
  std::array<Metric, kRowNames.size()> rows{};

  // Absent or not an object: the empty bucket. Counts that are not integers
  // read as 0; a malformed row refuses the request.
  static Bucket read(const Json* state);
  Json write() const;

  Metric& row(Row which) { return rows[static_cast<size_t>(which)]; }

  // Folds one item whose figures are the sample's members "seconds",
  // "speechSeconds", "chars", "latencyMs", "recognizeMs", "translateMs" and
  // "styleMs"; figures that are absent or not numbers are skipped.
  void add(const Json& sample);
  void count_tail_timeout();

  // {} while the count is 0; else "count", "tailTimeouts" when above 0, and
  // the event fields of every row with samples.
  Json event() const;
};

}  // namespace kolvi::usage
