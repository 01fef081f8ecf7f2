#pragma once
// The built-in files of the layout fixer, embedded in the library.
#include <string_view>

#include "layout_fix/keys/Language.h"

namespace kolvi::layout_fix::data {

std::string_view trigram_table(Language language);  // "KTRI1" blob
std::string_view frequency_list(Language language);
std::string_view short_word_list(Language language);
std::string_view technical_words();                 // English only
std::string_view abbreviation_list(Language language);  // empty beyond en, ru, uk

}  // namespace kolvi::layout_fix::data
