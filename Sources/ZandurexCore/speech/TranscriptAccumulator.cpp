#include "speech/TranscriptAccumulator.h"

#include <optional>

#include "bridge/JSONOptional.h"

namespace zandurex {

namespace {

struct AppendRequest {
  TranscriptAccumulator::Canonical state;  // always empty: only the length travels
  std::int64_t stateTextLength = 0;
  std::string text;
  double start = 0;
  double duration = 0;
  float confidence = 0;
};
ZANDUREX_JSON_RECORD(AppendRequest, state, stateTextLength, text, start, duration, confidence)

struct AppendAnswer {
  std::optional<AccumulatedSegment> segment;
  std::string separator;
};

void from_json(const nlohmann::json& json, AppendAnswer& answer) {
  answer.separator = json.at("separator").get<std::string>();
  const auto segment = json.find("segment");
  if (segment != json.end()) answer.segment = segment->get<std::optional<AccumulatedSegment>>();
}

}  // namespace

void TranscriptAccumulator::append(const std::string& text, double start, double duration, float confidence) {
  // The segments tile the text with single spaces, so its length in
  // user-perceived characters ends where the last segment ends.
  const std::int64_t length =
      canonical_.segments.empty() ? 0 : canonical_.segments.back().textStart + canonical_.segments.back().textLength;
  const auto answer = CoreBridge::tolerated<AppendAnswer>(
      append_, AppendRequest{{}, length, text, start, duration, confidence}, "kolvi_transcript_accumulator_append");
  if (!answer || !answer->segment) return;
  canonical_.text += answer->separator + answer->segment->text;
  canonical_.segments.push_back(*answer->segment);
}

}  // namespace zandurex
