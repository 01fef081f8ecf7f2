#pragma once

#include <optional>
#include <string>

namespace zandurex {

// One dictated line as the history keeps it: the recognised text with its
// language, and the translation or prompt answer inserted instead.
struct DictationLine {
  std::string text;
  std::optional<std::string> languageCode;
  std::optional<std::string> translated;
  std::optional<std::string> translatedLanguageCode;
  friend bool operator==(const DictationLine&, const DictationLine&) = default;
};

}  // namespace zandurex
