#include "layout_fix/data/EmbeddedData.h"

#include <array>

// Each file becomes a hidden, read-only byte range between two symbols.
#define KOLVI_EMBED(symbol, file)                                               \
  asm(".section .rodata\n"                                                     \
      ".global " #symbol "\n.hidden " #symbol "\n" #symbol ":\n"               \
      ".incbin \"" KOLVI_LAYOUT_FIX_DATA "/" file "\"\n"                       \
      ".global " #symbol "_end\n.hidden " #symbol "_end\n" #symbol "_end:\n"   \
      ".byte 0\n.previous\n");                                                 \
  extern "C" const char symbol[];                                              \
  extern "C" const char symbol##_end[];

#define KOLVI_LANGUAGE_FILES(kind, dir, ext)                          \
  KOLVI_EMBED(kolvi_lf_##kind##_en, dir "/en." ext)                   \
  KOLVI_EMBED(kolvi_lf_##kind##_ru, dir "/ru." ext)                   \
  KOLVI_EMBED(kolvi_lf_##kind##_uk, dir "/uk." ext)                   \
  KOLVI_EMBED(kolvi_lf_##kind##_de, dir "/de." ext)                   \
  KOLVI_EMBED(kolvi_lf_##kind##_es, dir "/es." ext)                   \
  KOLVI_EMBED(kolvi_lf_##kind##_fr, dir "/fr." ext)                   \
  KOLVI_EMBED(kolvi_lf_##kind##_it, dir "/it." ext)

KOLVI_LANGUAGE_FILES(trigram, "trigram", "ktri")
KOLVI_LANGUAGE_FILES(freq, "freq", "txt")
KOLVI_LANGUAGE_FILES(short, "short", "txt")
KOLVI_EMBED(kolvi_lf_terms, "terms_en.txt")
KOLVI_EMBED(kolvi_lf_abbr_en, "abbreviations/en.txt")
KOLVI_EMBED(kolvi_lf_abbr_ru, "abbreviations/ru.txt")
KOLVI_EMBED(kolvi_lf_abbr_uk, "abbreviations/uk.txt")

namespace kolvi::layout_fix::data {

namespace {

std::string_view range(const char* begin, const char* end) {
  return {begin, static_cast<std::size_t>(end - begin)};
}

#define KOLVI_RANGES(kind)                                                                       \
  std::array<std::string_view, 7> {                                                              \
    range(kolvi_lf_##kind##_en, kolvi_lf_##kind##_en_end),                                       \
        range(kolvi_lf_##kind##_ru, kolvi_lf_##kind##_ru_end),                                   \
        range(kolvi_lf_##kind##_uk, kolvi_lf_##kind##_uk_end),                                   \
        range(kolvi_lf_##kind##_de, kolvi_lf_##kind##_de_end),                                   \
        range(kolvi_lf_##kind##_es, kolvi_lf_##kind##_es_end),                                   \
        range(kolvi_lf_##kind##_fr, kolvi_lf_##kind##_fr_end),                                   \
        range(kolvi_lf_##kind##_it, kolvi_lf_##kind##_it_end)                                    \
  }

}  // namespace

std::string_view trigram_table(Language language) { return KOLVI_RANGES(trigram)[index(language)]; }
std::string_view frequency_list(Language language) { return KOLVI_RANGES(freq)[index(language)]; }
std::string_view short_word_list(Language language) { return KOLVI_RANGES(short)[index(language)]; }
std::string_view technical_words() { return range(kolvi_lf_terms, kolvi_lf_terms_end); }

std::string_view abbreviation_list(Language language) {
  switch (language) {
    case Language::En: return range(kolvi_lf_abbr_en, kolvi_lf_abbr_en_end);
    case Language::Ru: return range(kolvi_lf_abbr_ru, kolvi_lf_abbr_ru_end);
    case Language::Uk: return range(kolvi_lf_abbr_uk, kolvi_lf_abbr_uk_end);
    default: return {};
  }
}

}  // namespace kolvi::layout_fix::data
