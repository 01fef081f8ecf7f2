#include "live/LiveDraftMetrics.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

namespace zandurex {

namespace {

std::optional<double> firstWith(const std::vector<DraftSample>& samples, double from,
                                const std::string DraftSample::*part) {
  for (const DraftSample& sample : samples) {
    if (!LiveDraftMetrics::words(sample.*part).empty()) return sample.milliseconds - from;
  }
  return std::nullopt;
}

std::vector<std::string> sampleWords(const DraftSample& sample) {
  return LiveDraftMetrics::words(sample.confirmed + sample.tail);
}

}  // namespace

std::vector<std::string> LiveDraftMetrics::words(const std::string& text) {
  const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
  std::vector<std::string> found;
  int32_t index = 0;
  while (index < unicode.length()) {
    while (index < unicode.length() && u_isUWhiteSpace(unicode.char32At(index))) index = unicode.moveIndex32(index, 1);
    int32_t end = index;
    while (end < unicode.length() && !u_isUWhiteSpace(unicode.char32At(end))) end = unicode.moveIndex32(end, 1);
    int32_t first = index;
    int32_t last = end;
    while (first < last && u_ispunct(unicode.char32At(first))) first = unicode.moveIndex32(first, 1);
    while (last > first && u_ispunct(unicode.char32At(unicode.moveIndex32(last, -1)))) last = unicode.moveIndex32(last, -1);
    if (first < last) {
      icu::UnicodeString piece(unicode, first, last - first);
      std::string utf8;
      piece.toLower().toUTF8String(utf8);
      found.push_back(std::move(utf8));
    }
    index = end;
  }
  return found;
}

bool LiveDraftMetrics::isBlank(const std::string& text) {
  const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
  for (int32_t index = 0; index < unicode.length(); index = unicode.moveIndex32(index, 1)) {
    if (!u_isUWhiteSpace(unicode.char32At(index))) return false;
  }
  return true;
}

std::vector<double> LiveDraftMetrics::updateIntervals(const std::vector<DraftAnswer>& answers) {
  std::vector<double> intervals;
  for (std::size_t index = 1; index < answers.size(); ++index) {
    if (answers[index].chunkID == answers[index - 1].chunkID) {
      intervals.push_back(answers[index].milliseconds - answers[index - 1].milliseconds);
    }
  }
  return intervals;
}

std::optional<std::string> LiveDraftMetrics::firstWordVerdict(const std::vector<DraftAnswer>& answers,
                                                              const std::string& finalText) {
  const auto answered = std::find_if(answers.begin(), answers.end(),
                                     [](const DraftAnswer& answer) { return !words(answer.text).empty(); });
  const std::vector<std::string> finalWords = words(finalText);
  if (answered == answers.end() || finalWords.empty()) return std::nullopt;
  const std::string first = words(answered->text).front();
  if (first == finalWords.front()) return "exact";
  if (finalWords.front().starts_with(first)) return "prefix";
  return "wrong";
}

std::optional<double> LiveDraftMetrics::firstGrayMilliseconds(const std::vector<DraftSample>& samples,
                                                              double speechStartMilliseconds) {
  return firstWith(samples, speechStartMilliseconds, &DraftSample::tail);
}

std::optional<double> LiveDraftMetrics::firstConfirmedMilliseconds(const std::vector<DraftSample>& samples,
                                                                   double speechStartMilliseconds) {
  return firstWith(samples, speechStartMilliseconds, &DraftSample::confirmed);
}

std::optional<double> LiveDraftMetrics::lastWordMilliseconds(const std::vector<DraftSample>& samples,
                                                             const std::string& finalText,
                                                             double speechEndMilliseconds) {
  const std::vector<std::string> finalWords = words(finalText);
  if (finalWords.empty()) return std::nullopt;
  for (const DraftSample& sample : samples) {
    const std::vector<std::string> shown = sampleWords(sample);
    if (std::find(shown.begin(), shown.end(), finalWords.back()) != shown.end()) {
      return sample.milliseconds - speechEndMilliseconds;
    }
  }
  return std::nullopt;
}

double LiveDraftMetrics::fixedPer100(const std::vector<DraftSample>& samples, const std::string& finalText) {
  const std::size_t finalCount = words(finalText).size();
  if (finalCount == 0 || samples.size() < 2) return 0;
  std::size_t fixes = 0;
  for (std::size_t index = 1; index < samples.size(); ++index) {
    const std::vector<std::string> previous = sampleWords(samples[index - 1]);
    const std::vector<std::string> next = sampleWords(samples[index]);
    for (std::size_t position = 0; position + 1 < previous.size(); ++position) {
      if (position >= next.size() || next[position] != previous[position]) ++fixes;
    }
  }
  return static_cast<double>(fixes) * 100 / static_cast<double>(finalCount);
}

}  // namespace zandurex
