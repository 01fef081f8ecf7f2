#pragma once
// Whether the word just finished may be corrected at all, and the word
// prepared for the choice when it may.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "json/Json.h"
#include "layout_fix/keys/Layout.h"
#include "layout_fix/typo/Tuning.h"
#include "layout_fix/typo/TypoRequest.h"

namespace kolvi::layout_fix::typo_screen {

struct Screened {
  std::u32string typed;  // every key as printed, punctuation included
  std::size_t bare_start = 0, bare_end = 0;
  std::vector<std::uint16_t> positions;  // one per key of the bare word
  std::u32string letters;                // the bare word lower-cased
  bool capitalised = false;
  char32_t boundary_char = U' ';
  typo::Tuning tuning;
  const Layout* layout = nullptr;

  std::u32string bare() const { return typed.substr(bare_start, bare_end - bare_start); }
  // The "replace" answer: `word` in place of the bare word, with its undo.
  Json replacement(std::u32string_view word, const std::vector<std::string>& alternatives) const;
};

struct KeepReason {
  std::string text;
};

// A finished answer ("ask"), a keep with its reason, or a screened word.
using Outcome = std::variant<Json, KeepReason, Screened>;

// Refuses (RequestRefused) a request that is not valid.
Outcome screen(const typo::TypoRequest& request, const Layouts& layouts, typo::TuningFunction tuning);

// {"action":"keep"} with the reason under "why" in explain mode.
Json keep(bool explain, const std::string& why);
// The scorer's keep when only the typed word is left.
Json keep_answer(bool explain, std::size_t limit, const typo::TypoRequest& request);

// ["a", "b"]: entries in double quotes; `control_escapes` also writes tab,
// CR, LF and NUL as \t \r \n \0 and other control characters as \u{hex}.
std::string quoted_list(const std::vector<std::string>& entries, bool control_escapes);

}  // namespace kolvi::layout_fix::typo_screen
