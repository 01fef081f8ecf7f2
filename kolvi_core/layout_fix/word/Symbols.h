#pragma once
// A word typed as punctuation on a Cyrillic layout: its letters are symbols
// on the English layout (a smiley, brackets, an ellipsis).
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "json/Json.h"
#include "layout_fix/keys/Keys.h"
#include "layout_fix/word/WordRequest.h"

namespace kolvi::layout_fix::symbols {

struct Reading {
  std::u32string lead, trail, core;
  std::u32string symbols;
  bool in_other_layout = false;
  bool bracket = false;
  Language language = Language::Ru;

  std::u32string wrap(std::u32string_view middle) const { return lead + std::u32string(middle) + trail; }
};

struct Token {
  Reading reading;
  std::optional<char32_t> boundary;

  // Keep when the spell checker knows the core, else type the symbols.
  Json decide(const std::vector<KnownAnswer>& known) const;
};

std::optional<Reading> read(const Layouts& layouts, const keys::Pairs& pairs, const Layout& active,
                            const std::vector<Key>& keys, bool glued, const std::vector<std::string>& skip_layouts,
                            const std::vector<std::string>& never_words);
std::optional<Token> token(const WordRequest& request);

// The replace answer that types `text` over `old` without switching layouts.
Json retype_answer(std::u32string_view old, std::u32string_view text);

}  // namespace kolvi::layout_fix::symbols
