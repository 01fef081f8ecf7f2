#pragma once

#include <optional>
#include <string_view>

namespace zandurex {

// Which text of a dictation the history copies: the dictated text, its
// translation, or both.
enum class DictationCopyMode { original, translated, both };

// "original", "translated", "both": what the core's record text rule takes.
std::string_view rawValue(DictationCopyMode mode);
std::optional<DictationCopyMode> dictationCopyModeNamed(std::string_view raw);

}  // namespace zandurex
