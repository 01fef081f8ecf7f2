#pragma once

#include <optional>
#include <string_view>

namespace zandurex {

// How a dictation ended, as the history records it.
enum class DictationOutcome { pasted, clipboardOnly, cancelled };

std::string_view rawValue(DictationOutcome outcome);
std::optional<DictationOutcome> dictationOutcomeNamed(std::string_view raw);

}  // namespace zandurex
