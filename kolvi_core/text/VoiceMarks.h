#pragma once
// Character classes and mark handling shared by the insertion and edit passes
// of voice commands. Texts are code point sequences.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/WordStart.h"

namespace kolvi::text {

// One of "!", ",", ".", ":", ";", "?".
bool is_mark(char32_t c);
// Space or tab only; a line break is not a blank.
bool is_blank(char32_t c);

// The position of a mark that ends `output` (blanks after it skipped) and
// lies at or after `boundary`: one the recogniser wrote itself just before a
// spoken command, which the command's own mark replaces.
std::optional<std::size_t> model_mark_before(std::u32string_view output, std::size_t boundary);

// True when the phrase ending at `after` is an ordinary word: the first
// non-blank code point after it is a lower-case letter and none of the
// phrases (as lower-case keys) starts a word there.
bool reads_as_ordinary_word(const KeyedText& text, std::size_t after, const std::vector<std::u32string>& phrases);

// Commas inside a run of marks go unless they end it; a run left as two equal
// "!", "." or "?" keeps one. Longer runs ("...") stay.
std::u32string tidy_marks(std::u32string_view text);

}  // namespace kolvi::text
