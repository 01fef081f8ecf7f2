#pragma once
// The process-wide registry of word sets the host hands over, one per en, ru
// and uk, behind one readers-writer lock: a query shares it to take the set,
// a load takes it only to swap the set in; a replaced set lives on until the
// last query that took it is done.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "layout_fix/keys/Language.h"
#include "layout_fix/lexicon/WordSet.h"

namespace kolvi::layout_fix::lexicon {

// Installs a copy of the bytes for the language; false (and nothing changes)
// for a null argument, an unknown or unsupported language, or bytes that fail
// the header, trailer and checksum checks.
bool load(const char* language_code, const unsigned char* data, std::size_t length);

bool contains(Language language, std::string_view word);
bool is_loaded(Language language);
// Words within 1 (1–3 characters), 2 (4–7) or 3 (8–24) edits; empty for
// longer or empty words.
std::vector<Near> search(Language language, std::u32string_view word);
// A word of 5 or more characters with a set word within one edit.
bool near_form(Language language, std::u32string_view word);

}  // namespace kolvi::layout_fix::lexicon
