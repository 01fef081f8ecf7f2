#pragma once
// What the sherpa-onnx engines read of one offline recognition result,
// copied out of the library's record, and the rules that turn it into
// timed words and segments. Shared by the transducer and Whisper engines.
#include <optional>
#include <string>
#include <vector>

#include "recognition/RecognizedAudio.h"

struct SherpaOnnxOfflineRecognizerResult;

namespace zandurex {

struct OfflineDecodeOutput {
  std::string text;
  // Absent when the result has no token list; an entry is absent where the
  // library gave no text for that token.
  std::optional<std::vector<std::optional<std::string>>> tokens;
  int count = 0;
  // Per-token lists, each absent or holding one value per token (seconds,
  // seconds, natural log-probabilities).
  std::optional<std::vector<float>> timestamps;
  std::optional<std::vector<float>> durations;
  std::optional<std::vector<float>> logProbabilities;
  // Per-segment lists of models that cut their output into segments.
  int segmentCount = 0;
  std::optional<std::vector<std::optional<std::string>>> segmentTexts;
  std::optional<std::vector<float>> segmentStarts;
  std::optional<std::vector<float>> segmentDurations;

  static OfflineDecodeOutput copiedFrom(const SherpaOnnxOfflineRecognizerResult& result);
};

// Words from tokens: a token opening with "▁" (or the space sherpa-onnx puts
// in its place) starts a word; durations end each token, else a word ends
// where its last token starts.
std::vector<RecognizedWord> readWords(const OfflineDecodeOutput& output, double audioSeconds);

// One segment per library segment found in the cleaned text, else one segment
// over the whole cleaned text; every segment carries the call's confidence.
std::vector<RecognizedSegment> readSegments(const OfflineDecodeOutput& output, const std::string& cleanedText,
                                            const std::vector<RecognizedWord>& cleanedWords, double audioSeconds);

// The whole result: the text and words cleaned of unknown-token marks, and
// the segments built from them.
RecognizedAudio recognizedAudio(const OfflineDecodeOutput& output, double audioSeconds);

}  // namespace zandurex
