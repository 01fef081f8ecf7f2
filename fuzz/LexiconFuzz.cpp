// Random bytes as a word set: whatever passes the load checks must answer
// membership and near-word searches without reading outside its bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kolvi_core.h"
#include "layout_fix/lexicon/Lexicon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!kolvi_layout_fix_lexicon_load("en", data, size)) return 0;
  using kolvi::layout_fix::Language;
  namespace lexicon = kolvi::layout_fix::lexicon;
  lexicon::contains(Language::En, "the");
  lexicon::contains(Language::En, std::string(reinterpret_cast<const char*>(data), size < 8 ? size : 8));
  lexicon::search(Language::En, U"teh");
  lexicon::search(Language::En, U"programing");
  lexicon::near_form(Language::En, U"привет");
  return 0;
}
