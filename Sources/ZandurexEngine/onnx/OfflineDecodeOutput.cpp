#include "onnx/OfflineDecodeOutput.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "recognition/GraphemeText.h"
#include "sherpa/SherpaOnnxOfflineApi.h"
#include "speech/UnknownToken.h"

namespace zandurex {
namespace {

// SentencePiece marks a word start with "▁"; sherpa-onnx hands such tokens
// back with a space in its place, so both marks start a word.
constexpr std::string_view kWordStart = "\u2581";

std::optional<std::string> afterWordStart(const std::string& token) {
  if (token.starts_with(kWordStart)) return token.substr(kWordStart.size());
  if (token.starts_with(' ')) return token.substr(1);
  return std::nullopt;
}

std::optional<std::vector<float>> floats(const float* values, int count) {
  if (values == nullptr) return std::nullopt;
  return std::vector<float>(values, values + std::max(count, 0));
}

std::optional<std::vector<std::optional<std::string>>> texts(const char* const* values, int count) {
  if (values == nullptr) return std::nullopt;
  std::vector<std::optional<std::string>> copied;
  for (int i = 0; i < count; ++i) {
    copied.push_back(values[i] == nullptr ? std::nullopt : std::optional<std::string>(values[i]));
  }
  return copied;
}

// An entry of a per-token or per-segment list, 0 where the list is absent or short.
double at(const std::optional<std::vector<float>>& values, std::size_t index) {
  return values && index < values->size() ? static_cast<double>((*values)[index]) : 0.0;
}

struct OpenWord {
  std::string text;
  double start = 0;
  double end = 0;

  void closeInto(std::vector<RecognizedWord>& words) const {
    std::string trimmed = trimmedOfHorizontalSpace(text);
    if (!trimmed.empty()) words.push_back({std::move(trimmed), start, std::max(start, end)});
  }
};

float confidenceOf(const OfflineDecodeOutput& output) {
  if (!output.logProbabilities || output.count < 1) return 1;
  float sum = 0;
  for (int i = 0; i < output.count && i < static_cast<int>(output.logProbabilities->size()); ++i) {
    sum += (*output.logProbabilities)[static_cast<std::size_t>(i)];
  }
  return std::exp(sum / static_cast<float>(output.count));
}

std::vector<RecognizedWord> wordsStartingIn(const std::vector<RecognizedWord>& words, double start, double duration) {
  std::vector<RecognizedWord> inside;
  for (const RecognizedWord& word : words) {
    if (word.start >= start && word.start < start + duration) inside.push_back(word);
  }
  return inside.empty() ? words : inside;
}

}  // namespace

OfflineDecodeOutput OfflineDecodeOutput::copiedFrom(const SherpaOnnxOfflineRecognizerResult& result) {
  OfflineDecodeOutput output;
  output.text = result.text == nullptr ? "" : result.text;
  output.count = result.count;
  output.tokens = texts(result.tokens_arr, result.count);
  output.timestamps = floats(result.timestamps, result.count);
  output.durations = floats(result.durations, result.count);
  output.logProbabilities = floats(result.ys_log_probs, result.count);
  output.segmentCount = result.segment_count;
  output.segmentTexts = texts(result.segment_texts_arr, result.segment_count);
  output.segmentStarts = floats(result.segment_timestamps, result.segment_count);
  output.segmentDurations = floats(result.segment_durations, result.segment_count);
  return output;
}

std::vector<RecognizedWord> readWords(const OfflineDecodeOutput& output, double audioSeconds) {
  std::vector<RecognizedWord> words;
  if (output.count < 1 || !output.tokens) return words;
  OpenWord current;
  for (std::size_t i = 0; i < static_cast<std::size_t>(output.count) && i < output.tokens->size(); ++i) {
    const std::optional<std::string>& token = (*output.tokens)[i];
    if (!token) continue;
    const double start = at(output.timestamps, i);
    const double end = output.durations ? start + at(output.durations, i) : start;
    if (std::optional<std::string> word = afterWordStart(*token)) {
      current.closeInto(words);
      current = {std::move(*word), start, end};
    } else {
      if (current.text.empty()) current.start = start;
      current.text += *token;
      current.end = end;
    }
  }
  current.closeInto(words);
  if (!output.durations && !words.empty() && words.back().end <= words.back().start) words.back().end = audioSeconds;
  return words;
}

std::vector<RecognizedSegment> readSegments(const OfflineDecodeOutput& output, const std::string& cleanedText,
                                            const std::vector<RecognizedWord>& cleanedWords, double audioSeconds) {
  const float confidence = confidenceOf(output);
  std::vector<RecognizedSegment> segments;
  if (output.segmentCount > 0 && output.segmentTexts) {
    const GraphemeText text(cleanedText);
    std::size_t searchFrom = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(output.segmentCount) && i < output.segmentTexts->size(); ++i) {
      const std::optional<std::string>& segmentText = (*output.segmentTexts)[i];
      if (!segmentText || segmentText->empty()) continue;
      std::size_t textStart = searchFrom;
      if (const auto match = text.find(*segmentText, searchFrom)) {
        textStart = match->first;
        searchFrom = match->second;
      }
      const double start = at(output.segmentStarts, i);
      const double duration = at(output.segmentDurations, i);
      segments.push_back({*segmentText, static_cast<std::int64_t>(textStart),
                          static_cast<std::int64_t>(characterCount(*segmentText)), start, duration, confidence,
                          wordsStartingIn(cleanedWords, start, duration), output.segmentStarts.has_value()});
    }
    return segments;
  }
  if (cleanedText.empty()) return segments;
  const double start = cleanedWords.empty() ? 0 : cleanedWords.front().start;
  const double end = cleanedWords.empty() ? audioSeconds : cleanedWords.back().end;
  segments.push_back({cleanedText, 0, static_cast<std::int64_t>(characterCount(cleanedText)), start, end - start,
                      confidence, cleanedWords, output.timestamps.has_value()});
  return segments;
}

RecognizedAudio recognizedAudio(const OfflineDecodeOutput& output, double audioSeconds) {
  const std::string text = UnknownToken::cleaned(output.text, "");
  std::vector<RecognizedWord> words;
  for (RecognizedWord& word : readWords(output, audioSeconds)) {
    word.word = UnknownToken::cleaned(word.word, "");
    if (!word.word.empty()) words.push_back(std::move(word));
  }
  return {text, readSegments(output, text, words, audioSeconds)};
}

}  // namespace zandurex
