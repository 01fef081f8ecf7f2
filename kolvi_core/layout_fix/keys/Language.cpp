#include "layout_fix/keys/Language.h"

namespace kolvi::layout_fix {

namespace {
constexpr std::array<std::string_view, 7> kCodes = {"en", "ru", "uk", "de", "es", "fr", "it"};
}

std::string_view code(Language language) { return kCodes[index(language)]; }

std::optional<Language> parse_language(std::string_view text) {
  const auto head = text.substr(0, text.find('-'));
  for (std::size_t i = 0; i < kCodes.size(); ++i) {
    if (head == kCodes[i]) return kLanguages[i];
  }
  return std::nullopt;
}

bool is_layout_language(Language language) {
  return language == Language::En || language == Language::Ru || language == Language::Uk;
}

std::u32string_view typo_alphabet(Language language) {
  switch (language) {
    case Language::De: return U"abcdefghijklmnopqrstuvwxyzäöüß";
    case Language::Es: return U"abcdefghijklmnopqrstuvwxyzáéíñóúü";
    case Language::Fr: return U"abcdefghijklmnopqrstuvwxyzàâæçéèêëîïôœùûüÿ";
    case Language::It: return U"abcdefghijklmnopqrstuvwxyzàèéìíîòóùú";
    default: return {};
  }
}

}  // namespace kolvi::layout_fix
