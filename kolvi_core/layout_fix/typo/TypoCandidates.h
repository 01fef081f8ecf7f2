#pragma once
// Word-level routines of typo correction: the letters of a language, case
// shapes, where a letter's key lies, and the words one typing slip away.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "layout_fix/keys/Layout.h"
#include "layout_fix/typo/Tuning.h"

namespace kolvi::layout_fix::typo_candidates {

enum class CaseShape { Lower, Capitalised, Other };

// Substitution by a neighbouring key, omission, extra letter, transposition:
// the order of Tuning::edit_kinds.
enum class EditKind : std::uint8_t { Substitution = 0, Omission = 1, Extra = 2, Transposition = 3 };

using Alphabet = std::vector<std::pair<char32_t, std::uint16_t>>;

bool fits_language(char32_t c, Language language);
bool fits_language(std::u32string_view chars, Language language);
std::u32string lower(std::u32string_view chars);
CaseShape case_of(std::u32string_view chars);
// The first character in its full upper-case mapping when capitalised.
std::u32string with_case(std::u32string_view chars, bool capitalised);
// The position of the lowest-coded plain key printing the character.
std::optional<std::uint16_t> code_of(const Layout& layout, char32_t c);
// One (letter, position) per distinct letter of the language, by letter.
Alphabet alphabet(const Layout& layout);
// The position of typed character i; unknown past the end of the list.
std::uint16_t position_at(const std::vector<std::uint16_t>& positions, std::size_t i);

std::optional<EditKind> one_edit(std::u32string_view typed, const std::vector<std::uint16_t>& positions,
                                 std::u32string_view candidate, const Layout& layout, bool strict);

// The typed word's one-slip variants, in generation order, cased as asked.
std::vector<std::u32string> variants(std::u32string_view letters, const std::vector<std::uint16_t>& positions,
                                     const Layout& layout, const typo::Tuning& tuning, bool capitalised);

}  // namespace kolvi::layout_fix::typo_candidates
