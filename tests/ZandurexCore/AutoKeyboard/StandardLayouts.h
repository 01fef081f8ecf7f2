#pragma once
// US and Russian layout descriptions as the corrector sends them (macOS key
// codes of the letter block, the grave key and space), and the key
// identifiers of a text typed on the US layout.
#include <sstream>
#include <string>
#include <vector>

#include "AutoKeyboard/LayoutFixLayout.h"

namespace zandurex::test {

// The keys of the rows below, in order: q w e r t y u i o p [ ] a s d f g h
// j k l ; ' z x c v b n m , . / `
inline const std::vector<int>& layoutKeyCodes() {
  static const std::vector<int> codes = {12, 13, 14, 15, 17, 16, 32, 34, 31, 35, 33, 30, 0,  1, 2,  3,  5,
                                         4,  38, 40, 37, 41, 39, 6,  7,  8,  9,  11, 45, 46, 43, 47, 44, 50};
  return codes;
}

inline std::vector<std::string> words(const std::string& spaced) {
  std::istringstream in(spaced);
  std::vector<std::string> out;
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

// Caps Lock types the shifted form of letters only.
inline LayoutFixLayout describedLayout(std::string id, std::string language, bool asciiCapable,
                                       const std::string& plain, const std::string& shifted,
                                       const std::string& letters) {
  LayoutFixLayout layout{std::move(id), std::move(language), asciiCapable, std::nullopt, {}};
  const auto plains = words(plain);
  const auto shifteds = words(shifted);
  for (std::size_t i = 0; i < plains.size(); ++i) {
    const std::string code = std::to_string(layoutKeyCodes()[i]);
    const bool letter = letters.find(plains[i]) != std::string::npos;
    layout.table[code] = plains[i];
    layout.table[code + "s"] = shifteds[i];
    layout.table[code + "c"] = letter ? shifteds[i] : plains[i];
    layout.table[code + "sc"] = letter ? plains[i] : shifteds[i];
  }
  for (const char* state : {"", "s", "c", "sc"}) layout.table[std::string("49") + state] = " ";
  return layout;
}

inline LayoutFixLayout usLayout() {
  return describedLayout("us", "en", true, "q w e r t y u i o p [ ] a s d f g h j k l ; ' z x c v b n m , . / `",
                         "Q W E R T Y U I O P { } A S D F G H J K L : \" Z X C V B N M < > ? ~",
                         "qwertyuiopasdfghjklzxcvbnm");
}

inline LayoutFixLayout ruLayout() {
  return describedLayout("ru", "ru", false, "й ц у к е н г ш щ з х ъ ф ы в а п р о л д ж э я ч с м и т ь б ю . ё",
                         "Й Ц У К Е Н Г Ш Щ З Х Ъ Ф Ы В А П Р О Л Д Ж Э Я Ч С М И Т Ь Б Ю , Ё",
                         "йцукенгшщзхъфывапролджэячсмитьбюё");
}

inline std::vector<LayoutFixLayout> usAndRu() { return {usLayout(), ruLayout()}; }

// The key identifiers that type `text` on the US layout (letters, with
// Shift for capitals).
inline std::vector<std::string> usKeys(const std::string& text) {
  static const std::string letters = "qwertyuiop[]asdfghjkl;'zxcvbnm,./`";
  std::vector<std::string> keys;
  for (const char c : text) {
    const bool upper = c >= 'A' && c <= 'Z';
    const char plain = upper ? static_cast<char>(c - 'A' + 'a') : c;
    keys.push_back(std::to_string(layoutKeyCodes()[letters.find(plain)]) + (upper ? "s" : ""));
  }
  return keys;
}

}  // namespace zandurex::test
