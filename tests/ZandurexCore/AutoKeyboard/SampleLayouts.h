#pragma once
// US and Russian (ЙЦУКЕН) layouts as the corrector describes them: the letter
// keys and the space (macOS key codes), each in the plain, Shift, Caps Lock
// and Shift+Caps Lock states, plus a few punctuation keys.
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "AutoKeyboard/LayoutFixLayout.h"

namespace zandurex::test {

struct SampleKey {
  int code;
  const char* plain;
  const char* shifted;
};

inline LayoutFixLayout sampleLayout(std::string id, std::string language, bool asciiCapable,
                                    const std::vector<SampleKey>& keys) {
  LayoutFixLayout layout{std::move(id), std::move(language), asciiCapable, std::nullopt, {}};
  for (const auto& key : keys) {
    const auto code = std::to_string(key.code);
    layout.table[code] = key.plain;
    layout.table[code + "s"] = key.shifted;
    // Caps Lock shifts letters only; with Shift it gives them back in lower case.
    const bool letter = static_cast<unsigned char>(key.plain[0]) >= 0x80 || std::isalpha(key.plain[0]);
    layout.table[code + "c"] = letter ? key.shifted : key.plain;
    layout.table[code + "sc"] = letter ? key.plain : key.shifted;
  }
  layout.table["49"] = layout.table["49s"] = layout.table["49c"] = layout.table["49sc"] = " ";
  return layout;
}

inline LayoutFixLayout usLayout() {
  return sampleLayout("xkb:us", "en", true,
                      {{12, "q", "Q"}, {13, "w", "W"}, {14, "e", "E"}, {15, "r", "R"}, {17, "t", "T"},
                       {16, "y", "Y"}, {32, "u", "U"}, {34, "i", "I"}, {31, "o", "O"}, {35, "p", "P"},
                       {0, "a", "A"},  {1, "s", "S"},  {2, "d", "D"},  {3, "f", "F"},  {5, "g", "G"},
                       {4, "h", "H"},  {38, "j", "J"}, {40, "k", "K"}, {37, "l", "L"}, {6, "z", "Z"},
                       {7, "x", "X"},  {8, "c", "C"},  {9, "v", "V"},  {11, "b", "B"}, {45, "n", "N"},
                       {46, "m", "M"}, {33, "[", "{"}, {30, "]", "}"}, {41, ";", ":"}, {39, "'", "\""},
                       {43, ",", "<"}, {47, ".", ">"}, {50, "`", "~"}});
}

inline LayoutFixLayout ruLayout() {
  return sampleLayout("xkb:ru", "ru", false,
                      {{12, "й", "Й"}, {13, "ц", "Ц"}, {14, "у", "У"}, {15, "к", "К"}, {17, "е", "Е"},
                       {16, "н", "Н"}, {32, "г", "Г"}, {34, "ш", "Ш"}, {31, "щ", "Щ"}, {35, "з", "З"},
                       {0, "ф", "Ф"},  {1, "ы", "Ы"},  {2, "в", "В"},  {3, "а", "А"},  {5, "п", "П"},
                       {4, "р", "Р"},  {38, "о", "О"}, {40, "л", "Л"}, {37, "д", "Д"}, {6, "я", "Я"},
                       {7, "ч", "Ч"},  {8, "с", "С"},  {9, "м", "М"},  {11, "и", "И"}, {45, "т", "Т"},
                       {46, "ь", "Ь"}, {33, "х", "Х"}, {30, "ъ", "Ъ"}, {41, "ж", "Ж"}, {39, "э", "Э"},
                       {43, "б", "Б"}, {47, "ю", "Ю"}, {50, "ё", "Ё"}});
}

inline std::vector<LayoutFixLayout> usAndRu() { return {usLayout(), ruLayout()}; }

}  // namespace zandurex::test
