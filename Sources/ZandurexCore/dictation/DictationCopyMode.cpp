#include "dictation/DictationCopyMode.h"

namespace zandurex {

std::string_view rawValue(DictationCopyMode mode) {
  switch (mode) {
    case DictationCopyMode::original:
      return "original";
    case DictationCopyMode::translated:
      return "translated";
    case DictationCopyMode::both:
      return "both";
  }
  return "original";
}

std::optional<DictationCopyMode> dictationCopyModeNamed(std::string_view raw) {
  for (const auto mode : {DictationCopyMode::original, DictationCopyMode::translated, DictationCopyMode::both}) {
    if (rawValue(mode) == raw) return mode;
  }
  return std::nullopt;
}

}  // namespace zandurex
