#pragma once
// Layout values as the host sends them, for the usual US, Russian, Ukrainian
// and German layouts (macOS key codes), with the plain, Shift and Caps Lock
// entries of each key; Shift with Caps Lock is left to the engine's fallback.
#include <string>
#include <utility>
#include <vector>

#include "json/Json.h"

namespace kolvi::test {

// Key code and the plain and shifted character, as UTF-8.
struct KeyRow {
  int code;
  const char* plain;
  const char* shifted;
};

inline const std::vector<int>& letter_codes() {
  static const std::vector<int> codes = {12, 13, 14, 15, 17, 16, 32, 34, 31, 35, 33, 30, 0, 1, 2, 3, 5,
                                         4,  38, 40, 37, 41, 39, 42, 6,  7,  8,  9,  11, 45, 46, 43, 47, 44};
  return codes;
}

inline Json layout_json(const std::string& id, const std::string& language, const std::vector<KeyRow>& rows,
                        const std::vector<std::pair<std::string, std::string>>& extra = {}) {
  Json table = Json::object();
  for (const auto& row : rows) {
    const std::string code = std::to_string(row.code);
    table[code] = row.plain;
    table[code + "s"] = row.shifted;
    // Caps Lock types the shifted form of letters only.
    const bool letter = std::string(row.plain) != std::string(row.shifted) && std::string(row.plain).size() > 0 &&
                        (static_cast<unsigned char>(row.plain[0]) >= 0x80 || (row.plain[0] >= 'a' && row.plain[0] <= 'z'));
    table[code + "c"] = letter ? row.shifted : row.plain;
  }
  for (const auto& [key, value] : extra) table[key] = value;
  return Json{{"id", id}, {"language", language}, {"table", table}};
}

inline std::vector<KeyRow> digit_rows(const char* shifted[10], const char* minus_plain, const char* minus_shifted) {
  const int codes[10] = {18, 19, 20, 21, 23, 22, 26, 28, 25, 29};
  const char* digits[10] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
  std::vector<KeyRow> rows;
  for (int i = 0; i < 10; ++i) rows.push_back({codes[i], digits[i], shifted[i]});
  rows.push_back({27, minus_plain, minus_shifted});
  rows.push_back({49, " ", " "});
  return rows;
}

inline Json us_layout(const std::string& id = "us") {
  std::vector<KeyRow> rows = {
      {12, "q", "Q"}, {13, "w", "W"}, {14, "e", "E"}, {15, "r", "R"}, {17, "t", "T"}, {16, "y", "Y"},
      {32, "u", "U"}, {34, "i", "I"}, {31, "o", "O"}, {35, "p", "P"}, {33, "[", "{"}, {30, "]", "}"},
      {0, "a", "A"},  {1, "s", "S"},  {2, "d", "D"},  {3, "f", "F"},  {5, "g", "G"},  {4, "h", "H"},
      {38, "j", "J"}, {40, "k", "K"}, {37, "l", "L"}, {41, ";", ":"}, {39, "'", "\""}, {42, "\\", "|"},
      {6, "z", "Z"},  {7, "x", "X"},  {8, "c", "C"},  {9, "v", "V"},  {11, "b", "B"}, {45, "n", "N"},
      {46, "m", "M"}, {43, ",", "<"}, {47, ".", ">"}, {44, "/", "?"}, {50, "`", "~"}};
  const char* shifted[10] = {"!", "@", "#", "$", "%", "^", "&", "*", "(", ")"};
  for (const auto& row : digit_rows(shifted, "-", "_")) rows.push_back(row);
  return layout_json(id, "en", rows);
}

inline std::vector<KeyRow> cyrillic_rows(const char* k30, const char* k30s, const char* k1, const char* k1s,
                                         const char* k39, const char* k39s) {
  return {{12, "й", "Й"}, {13, "ц", "Ц"}, {14, "у", "У"}, {15, "к", "К"}, {17, "е", "Е"}, {16, "н", "Н"},
          {32, "г", "Г"}, {34, "ш", "Ш"}, {31, "щ", "Щ"}, {35, "з", "З"}, {33, "х", "Х"}, {30, k30, k30s},
          {0, "ф", "Ф"},  {1, k1, k1s},   {2, "в", "В"},  {3, "а", "А"},  {5, "п", "П"},  {4, "р", "Р"},
          {38, "о", "О"}, {40, "л", "Л"}, {37, "д", "Д"}, {41, "ж", "Ж"}, {39, k39, k39s}, {42, "\\", "/"},
          {6, "я", "Я"},  {7, "ч", "Ч"},  {8, "с", "С"},  {9, "м", "М"},  {11, "и", "И"}, {45, "т", "Т"},
          {46, "ь", "Ь"}, {43, "б", "Б"}, {47, "ю", "Ю"}, {44, ".", ","}};
}

inline Json ru_layout(const std::string& id = "ru") {
  auto rows = cyrillic_rows("ъ", "Ъ", "ы", "Ы", "э", "Э");
  rows.push_back({50, "ё", "Ё"});
  const char* shifted[10] = {"!", "\"", "№", ";", "%", ":", "?", "*", "(", ")"};
  for (const auto& row : digit_rows(shifted, "-", "_")) rows.push_back(row);
  return layout_json(id, "ru", rows);
}

inline Json uk_layout(const std::string& id = "uk") {
  auto rows = cyrillic_rows("ї", "Ї", "і", "І", "є", "Є");
  rows.push_back({50, "ґ", "Ґ"});
  const char* shifted[10] = {"!", "\"", "№", ";", "%", ":", "?", "*", "(", ")"};
  for (const auto& row : digit_rows(shifted, "-", "_")) rows.push_back(row);
  return layout_json(id, "uk", rows);
}

inline Json de_layout(const std::string& id = "de") {
  std::vector<KeyRow> rows = {
      {12, "q", "Q"}, {13, "w", "W"}, {14, "e", "E"}, {15, "r", "R"}, {17, "t", "T"}, {16, "z", "Z"},
      {32, "u", "U"}, {34, "i", "I"}, {31, "o", "O"}, {35, "p", "P"}, {33, "ü", "Ü"}, {30, "+", "*"},
      {0, "a", "A"},  {1, "s", "S"},  {2, "d", "D"},  {3, "f", "F"},  {5, "g", "G"},  {4, "h", "H"},
      {38, "j", "J"}, {40, "k", "K"}, {37, "l", "L"}, {41, "ö", "Ö"}, {39, "ä", "Ä"}, {42, "#", "'"},
      {6, "y", "Y"},  {7, "x", "X"},  {8, "c", "C"},  {9, "v", "V"},  {11, "b", "B"}, {45, "n", "N"},
      {46, "m", "M"}, {43, ",", ";"}, {47, ".", ":"}, {44, "-", "_"}};
  const char* shifted[10] = {"!", "\"", "§", "$", "%", "&", "/", "(", ")", "="};
  for (const auto& row : digit_rows(shifted, "ß", "?")) rows.push_back(row);
  return layout_json(id, "de", rows, {{"24", ""}});
}

// The keys that type `text` on the US layout (lower case and digits only).
inline Json us_keys(const std::string& text) {
  static const std::string letters = "qwertyuiop[]asdfghjkl;'\\zxcvbnm,./";
  static const int codes[] = {12, 13, 14, 15, 17, 16, 32, 34, 31, 35, 33, 30, 0, 1, 2, 3, 5,
                              4,  38, 40, 37, 41, 39, 42, 6,  7,  8,  9,  11, 45, 46, 43, 47, 44};
  Json keys = Json::array();
  for (const char c : text) {
    const bool upper = c >= 'A' && c <= 'Z';
    const char plain = upper ? static_cast<char>(c + 32) : c;
    const auto at = letters.find(plain);
    if (at != std::string::npos) {
      keys.push_back(std::to_string(codes[at]) + (upper ? "s" : ""));
    } else if (c == ' ') {
      keys.push_back("49");
    } else if (c == '`') {
      keys.push_back("50");
    } else if (c >= '0' && c <= '9') {
      const int digit_codes[10] = {29, 18, 19, 20, 21, 23, 22, 26, 28, 25};
      keys.push_back(std::to_string(digit_codes[c - '0']));
    }
  }
  return keys;
}

}  // namespace kolvi::test
