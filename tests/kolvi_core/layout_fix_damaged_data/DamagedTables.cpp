// Stands in for the library's embedded files in this test binary only: every
// trigram table is cut short, every word list is empty. Linked before the
// static library, so the library's own data object is never pulled in.
#include "layout_fix/data/EmbeddedData.h"

namespace kolvi::layout_fix::data {

// Magic, one letter "a", then far fewer cells than 3 symbols cubed.
std::string_view trigram_table(Language) { return {"KTRI1\x01" "a\0" "\x05\x05", 10}; }
std::string_view frequency_list(Language) { return {}; }
std::string_view short_word_list(Language) { return {}; }
std::string_view technical_words() { return {}; }
std::string_view abbreviation_list(Language) { return {}; }

}  // namespace kolvi::layout_fix::data
