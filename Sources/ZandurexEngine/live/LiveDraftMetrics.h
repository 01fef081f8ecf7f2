#pragma once
// Measures of a recorded live-draft run: what the draft line showed over
// time, what the drafts answered, and the final text. Pure functions for
// measurement runs; milliseconds on any one clock.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zandurex {

struct DraftSample {
  double milliseconds = 0;
  std::string confirmed;
  std::string tail;  // the tentative part shown after the confirmed one
};

struct DraftAnswer {
  double milliseconds = 0;
  std::int64_t chunkID = 0;
  std::string text;
};

class LiveDraftMetrics {
 public:
  LiveDraftMetrics() = delete;

  // White-space pieces trimmed of punctuation at both ends and lower-cased;
  // empty pieces dropped.
  static std::vector<std::string> words(const std::string& text);
  static bool isBlank(const std::string& text);
  // Spacing of neighbouring answers of one chunk, in list order.
  static std::vector<double> updateIntervals(const std::vector<DraftAnswer>& answers);
  // "exact", "prefix" or "wrong" for the first answered word against the final first word.
  static std::optional<std::string> firstWordVerdict(const std::vector<DraftAnswer>& answers,
                                                     const std::string& finalText);
  static std::optional<double> firstGrayMilliseconds(const std::vector<DraftSample>& samples,
                                                     double speechStartMilliseconds);
  static std::optional<double> firstConfirmedMilliseconds(const std::vector<DraftSample>& samples,
                                                          double speechStartMilliseconds);
  // A sample's words are those of its confirmed text directly followed by its tail.
  static std::optional<double> lastWordMilliseconds(const std::vector<DraftSample>& samples,
                                                    const std::string& finalText, double speechEndMilliseconds);
  static double fixedPer100(const std::vector<DraftSample>& samples, const std::string& finalText);
};

}  // namespace zandurex
