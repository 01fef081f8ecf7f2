#include "recognition/TranscriptionReport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "recognition/GraphemeText.h"

namespace zandurex {
namespace {

struct Utf16Bounds {
  std::int64_t start = 0;
  std::int64_t length = 0;
};

double finite(double value) {
  if (!std::isfinite(value)) throw TranscriptionReport::NonFiniteNumber("a time or confidence is not finite");
  return value;
}

// A 32-bit confidence is written with its own shortest digits (0.8187308,
// not 0.8187307715415955).
double widened(float value) {
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits - 1, value);
  *written.ptr = '\0';
  return std::strtod(digits, nullptr);
}

// A bound whose marker lies beyond the text keeps 0 for that end, as the walk
// over the text never reaches it.
std::vector<Utf16Bounds> utf16Bounds(const RecognizedAudio& audio) {
  const GraphemeText text(audio.text);
  const auto offsetAt = [&](std::int64_t position) -> std::int64_t {
    if (position < 0 || static_cast<std::size_t>(position) > text.characterCount()) return 0;
    return static_cast<std::int64_t>(text.utf16Offset(static_cast<std::size_t>(position)));
  };
  std::vector<Utf16Bounds> bounds;
  bounds.reserve(audio.segments.size());
  for (const RecognizedSegment& segment : audio.segments) {
    const std::int64_t start = offsetAt(segment.textStart);
    const std::int64_t end = offsetAt(segment.textStart + segment.textLength);
    bounds.push_back({start, end - start});
  }
  return bounds;
}

}  // namespace

TranscriptionReport::TranscriptionReport(RecognizedAudio audio, std::string producer)
    : audio_(std::move(audio)), producer_(std::move(producer)) {}

std::string TranscriptionReport::jsonData() const {
  const std::vector<Utf16Bounds> bounds = utf16Bounds(audio_);
  nlohmann::json warnings = nlohmann::json::array({"alternatives_unsupported"});
  const bool timingsMissing = std::any_of(audio_.segments.begin(), audio_.segments.end(),
                                          [](const RecognizedSegment& segment) { return !segment.hasTimings; });
  if (timingsMissing) warnings.push_back("timings_missing");

  nlohmann::json segments = nlohmann::json::array();
  for (std::size_t i = 0; i < std::min(audio_.segments.size(), bounds.size()); ++i) {
    const RecognizedSegment& segment = audio_.segments[i];
    nlohmann::json words = nlohmann::json::array();
    for (const RecognizedWord& word : segment.words) {
      words.push_back({{"word", word.word}, {"start", finite(word.start)}, {"end", finite(word.end)}});
    }
    segments.push_back({{"text", segment.text},
                        {"textStart", bounds[i].start},
                        {"textLength", bounds[i].length},
                        {"start", finite(segment.start)},
                        {"duration", finite(segment.duration)},
                        {"confidence", finite(widened(segment.confidence))},
                        {"alternatives", nlohmann::json::array()},
                        {"words", std::move(words)}});
  }
  // nlohmann::json keeps object members sorted by key and leaves slashes alone.
  const nlohmann::json document{{"schemaVersion", 1},        {"producer", producer_},
                                {"text", audio_.text},       {"textOffsetUnit", "utf16"},
                                {"segments", std::move(segments)}, {"warnings", std::move(warnings)}};
  return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace zandurex
