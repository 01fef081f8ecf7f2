#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zandurex {

// What a problem report may carry of a finished dictation.
struct LastDictation {
  enum class Mode { dictation, dictationTranslate, feature, keyboard, bug };
  std::string id{};
  Mode mode = Mode::dictation;
  std::string recognized{};
  std::optional<std::string> translated{};
  std::optional<std::string> sourceLanguage{};
  std::optional<std::string> targetLanguage{};
  std::vector<std::int16_t> samples{};
  double sampleRate = 16000;
  bool audioDropped = false;
};

// The text paste-last keeps: the new one unless it is blank.
class LastDictationRule {
 public:
  LastDictationRule() = delete;
  static std::optional<std::string> remembered(const std::optional<std::string>& previous, const std::string& fresh);
};

}  // namespace zandurex
