#pragma once
// File names, identifiers and addresses typed on a Cyrillic layout: the keys
// read as dotted English words while the Cyrillic reading is no word.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "json/Json.h"
#include "layout_fix/keys/Language.h"
#include "layout_fix/word/WordRequest.h"

namespace kolvi::layout_fix::file_name {

using Checks = std::vector<std::pair<Language, std::u32string>>;

struct Token {
  std::u32string typed;
  Checks checks;
  std::vector<std::u32string> words;
  std::u32string english;
  std::u32string english_tail;
  std::u32string typed_tail;
  std::optional<char32_t> boundary;
  Language language = Language::Ru;
};

std::optional<Token> token(const WordRequest& request);
std::optional<Json> decide(const WordRequest& request);

std::optional<std::pair<Checks, std::vector<std::u32string>>> english_words(std::u32string_view text);
std::vector<std::u32string> camel_parts(std::u32string_view word);
bool listed_english(std::u32string_view lowered);
// The keys form an English-shaped identifier whose Cyrillic reading is impossible.
bool english_shape_eligible(Language language, std::u32string_view typed, std::u32string_view english);

}  // namespace kolvi::layout_fix::file_name
