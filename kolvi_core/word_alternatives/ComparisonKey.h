#pragma once
// The key under which two spellings of a translation count as the same row:
// stress marks, edge punctuation, apostrophe forms, case (except in German),
// ё/е and a leading article do not matter.
#include <string>
#include <string_view>

namespace kolvi::word_alternatives {

std::string key(std::string_view text, std::string_view language);

}  // namespace kolvi::word_alternatives
