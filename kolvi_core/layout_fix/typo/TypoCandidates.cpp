#include "layout_fix/typo/TypoCandidates.h"

#include <algorithm>

#include "layout_fix/geometry/Geometry.h"
#include "layout_fix/text/Unicode.h"

namespace kolvi::layout_fix::typo_candidates {

namespace {

bool in_every_language(char32_t c) {
  return text::is_apostrophe(c) || c == U'-' || c == U'\u2010' || c == U'\u2011';
}

std::u32string_view letters_of(Language language) {
  switch (language) {
    case Language::De: return U"abcdefghijklmnopqrstuvwxyzäöüß";
    case Language::Es: return U"abcdefghijklmnopqrstuvwxyzáéíñóúü";
    case Language::Fr: return U"abcdefghijklmnopqrstuvwxyzàâæçéèêëîïôœùûüÿ";
    case Language::It: return U"abcdefghijklmnopqrstuvwxyzàèéìíîòóùú";
    default: return U"";
  }
}

bool known(std::uint16_t position) { return position != geometry::kNoPosition; }

// Whether the letter at `at` of `word` repeats a neighbour, or a neighbour's
// key (as `position_of` gives it) lies next to its own.
template <class PositionOf>
bool neighbour_explains(std::u32string_view word, std::size_t at, PositionOf position_of) {
  const auto own = position_of(at);
  for (const std::size_t n : {at - 1, at + 1}) {
    if (n >= word.size()) continue;  // also the wrapped index before the first
    if (word[n] == word[at]) return true;
    const auto near = position_of(n);
    if (own && near && geometry::adjacent(*own, *near)) return true;
  }
  return false;
}

}  // namespace

bool fits_language(char32_t c, Language language) {
  if (in_every_language(c)) return true;
  switch (language) {
    case Language::En: return text::is_ascii_letter(c);
    case Language::Ru:
    case Language::Uk: return c >= 0x400 && c <= 0x4FF && text::is_alphabetic(c);
    default: return letters_of(language).find(text::lower_first(c)) != std::u32string_view::npos;
  }
}

bool fits_language(std::u32string_view chars, Language language) {
  return std::all_of(chars.begin(), chars.end(), [&](char32_t c) { return fits_language(c, language); });
}

std::u32string lower(std::u32string_view chars) { return text::lower(chars); }

CaseShape case_of(std::u32string_view chars) {
  bool first = true, capitalised = false;
  for (const char32_t c : chars) {
    if (!text::is_letter(c)) continue;
    const bool upper = text::is_upper_letter(c);
    if (first) {
      capitalised = upper;
      first = false;
    } else if (upper) {
      return CaseShape::Other;
    }
  }
  if (first) return CaseShape::Other;
  return capitalised ? CaseShape::Capitalised : CaseShape::Lower;
}

std::u32string with_case(std::u32string_view chars, bool capitalised) {
  if (!capitalised || chars.empty()) return std::u32string(chars);
  return text::upper(chars.substr(0, 1)) + std::u32string(chars.substr(1));
}

std::optional<std::uint16_t> code_of(const Layout& layout, char32_t c) {
  for (const auto& [key, printed] : layout.chars) {
    if (!key.shift && !key.caps && printed == c) return layout.position_of(key.code);
  }
  return std::nullopt;
}

Alphabet alphabet(const Layout& layout) {
  std::vector<std::pair<char32_t, std::uint16_t>> pairs;
  for (const auto& [key, printed] : layout.chars) {
    if (key.shift || key.caps || !text::is_letter(printed) || !fits_language(printed, layout.language)) continue;
    pairs.emplace_back(printed, key.code);
  }
  std::sort(pairs.begin(), pairs.end());
  Alphabet out;
  for (const auto& [letter, code] : pairs) {
    if (!out.empty() && out.back().first == letter) continue;
    out.emplace_back(letter, layout.position_of(code));
  }
  return out;
}

std::uint16_t position_at(const std::vector<std::uint16_t>& positions, std::size_t i) {
  return i < positions.size() ? positions[i] : geometry::kNoPosition;
}

std::optional<EditKind> one_edit(std::u32string_view typed, const std::vector<std::uint16_t>& positions,
                                 std::u32string_view candidate, const Layout& layout, bool strict) {
  if (typed.size() == candidate.size()) {
    std::vector<std::size_t> diffs;
    for (std::size_t i = 0; i < typed.size() && diffs.size() < 3; ++i) {
      if (typed[i] != candidate[i]) diffs.push_back(i);
    }
    if (diffs.size() == 1) {
      const std::size_t i = diffs[0];
      if (!text::is_letter(typed[i]) || !text::is_letter(candidate[i])) return std::nullopt;
      const auto p = position_at(positions, i);
      const auto q = code_of(layout, candidate[i]);
      if (known(p) && q && known(*q) && geometry::adjacent(p, *q)) return EditKind::Substitution;
      return std::nullopt;
    }
    if (diffs.size() == 2) {
      const std::size_t i = diffs[0], j = diffs[1];
      if (j - i <= 2 && typed[i] == candidate[j] && typed[j] == candidate[i] && text::is_letter(typed[i]) &&
          text::is_letter(typed[j])) {
        return EditKind::Transposition;
      }
    }
    return std::nullopt;
  }
  const bool typed_longer = typed.size() == candidate.size() + 1;
  if (!typed_longer && candidate.size() != typed.size() + 1) return std::nullopt;
  const auto longer = typed_longer ? typed : candidate;
  const auto shorter = typed_longer ? candidate : typed;
  std::size_t j = 0;
  while (j < shorter.size() && longer[j] == shorter[j]) ++j;
  if (longer.substr(j + 1) != shorter.substr(j) || !text::is_letter(longer[j])) return std::nullopt;
  if (typed_longer) {
    const auto typed_position = [&](std::size_t at) -> std::optional<std::uint16_t> {
      const auto p = position_at(positions, at);
      return known(p) ? std::optional<std::uint16_t>(p) : std::nullopt;
    };
    return neighbour_explains(longer, j, typed_position) ? std::optional(EditKind::Extra) : std::nullopt;
  }
  if (!strict) return EditKind::Omission;
  const auto key_position = [&](std::size_t at) { return code_of(layout, longer[at]); };
  return neighbour_explains(longer, j, key_position) ? std::optional(EditKind::Omission) : std::nullopt;
}

std::vector<std::u32string> variants(std::u32string_view letters, const std::vector<std::uint16_t>& positions,
                                     const Layout& layout, const typo::Tuning& tuning, bool capitalised) {
  const auto letters_alphabet = alphabet(layout);
  const auto allowed = [&](EditKind kind) { return tuning.edit_kinds[static_cast<std::size_t>(kind)]; };
  std::vector<std::u32string> found;
  const auto add = [&](std::u32string candidate) {
    if (found.size() >= tuning.max_variants || candidate == letters) return;
    if (std::find(found.begin(), found.end(), candidate) != found.end()) return;
    found.push_back(std::move(candidate));
  };
  const std::size_t n = letters.size();
  if (allowed(EditKind::Substitution)) {
    for (std::size_t j = 0; j < n; ++j) {
      if (!text::is_letter(letters[j])) continue;
      for (const auto& [a, p] : letters_alphabet) {
        if (a == letters[j] || !geometry::adjacent(position_at(positions, j), p)) continue;
        std::u32string v(letters);
        v[j] = a;
        add(std::move(v));
      }
    }
  }
  if (allowed(EditKind::Transposition) && n >= 2) {
    for (std::size_t i = 0; i + 1 < n; ++i) {
      for (std::size_t j = i + 1; j <= i + 2 && j < n; ++j) {
        if (letters[i] == letters[j] || !text::is_letter(letters[i]) || !text::is_letter(letters[j])) continue;
        std::u32string v(letters);
        std::swap(v[i], v[j]);
        add(std::move(v));
      }
    }
  }
  if (allowed(EditKind::Extra) && n >= 2) {
    for (std::size_t f = 0; f < n; ++f) {
      std::u32string v(letters);
      v.erase(f, 1);
      if (one_edit(letters, positions, v, layout, tuning.strict_omission) == EditKind::Extra) add(std::move(v));
    }
  }
  if (allowed(EditKind::Omission)) {
    for (std::size_t f = 0; f <= n; ++f) {
      for (const auto& [a, p] : letters_alphabet) {
        std::u32string v(letters);
        v.insert(v.begin() + static_cast<std::ptrdiff_t>(f), a);
        if (one_edit(letters, positions, v, layout, tuning.strict_omission) == EditKind::Omission) add(std::move(v));
      }
    }
  }
  std::vector<std::u32string> out;
  out.reserve(found.size());
  for (const auto& v : found) out.push_back(with_case(v, capitalised));
  return out;
}

}  // namespace kolvi::layout_fix::typo_candidates
