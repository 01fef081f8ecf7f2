#include "recognition/RecognizedAudio.h"

#include <algorithm>
#include <cmath>

#include "recognition/GraphemeText.h"

namespace zandurex {
namespace {

bool allTimed(const std::vector<RecognizedSegment>& segments) {
  return std::all_of(segments.begin(), segments.end(), [](const RecognizedSegment& segment) { return segment.hasTimings; });
}

// Negative and undefined durations count as none.
double nonNegative(double seconds) { return seconds > 0 ? seconds : 0; }

}  // namespace

std::optional<std::string> RecognizedAudio::textDroppingOverlap(double droppingFirst, double unheardByPrevious) const {
  std::vector<const RecognizedWord*> words;
  for (const RecognizedSegment& segment : segments) {
    for (const RecognizedWord& word : segment.words) words.push_back(&word);
  }
  if (words.empty() || !allTimed(segments)) return std::nullopt;
  const std::vector<std::string> pieces = whiteSpaceSeparatedPieces(text);
  if (pieces.size() != words.size()) return std::nullopt;

  const double cutoff = nonNegative(droppingFirst - unheardByPrevious);
  std::size_t first = 0;
  while (first < words.size() && words[first]->start < cutoff) ++first;
  std::string kept;
  for (std::size_t i = first; i < pieces.size(); ++i) {
    if (!kept.empty()) kept += ' ';
    kept += pieces[i];
  }
  return kept;
}

double RecognizedAudio::unheardTailSeconds(double audioSeconds) const {
  if (!allTimed(segments)) return 0;
  std::optional<double> latestEnd;
  for (const RecognizedSegment& segment : segments) {
    for (const RecognizedWord& word : segment.words) latestEnd = std::max(latestEnd.value_or(word.end), word.end);
  }
  return nonNegative(audioSeconds - latestEnd.value_or(0));
}

RecognizedAudio RecognizedAudio::applyingDictionary(const ReplacementDictionary& dictionary) const {
  std::vector<std::pair<std::int64_t, std::int64_t>> bounds;
  bounds.reserve(segments.size());
  for (const RecognizedSegment& segment : segments) bounds.emplace_back(segment.textStart, segment.textLength);
  const std::optional<RebuiltText> rebuilt = dictionary.rebuildingBounds(text, bounds);
  return rebuilt ? withRebuiltBounds(*rebuilt) : *this;
}

RecognizedAudio RecognizedAudio::withRebuiltBounds(const RebuiltText& rebuilt) const {
  RecognizedAudio corrected{rebuilt.corrected, {}};
  for (const RebuiltBounds& bound : rebuilt.segments) {
    if (bound.index < 0 || bound.index >= static_cast<std::int64_t>(segments.size())) continue;
    RecognizedSegment segment = segments[static_cast<std::size_t>(bound.index)];
    segment.text = bound.text;
    segment.textStart = bound.textStart;
    segment.textLength = bound.textLength;
    corrected.segments.push_back(std::move(segment));
  }
  return corrected;
}

}  // namespace zandurex
