#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kolvi::layout_fix {

// The order of every per-language table of the layout fixer.
enum class Language : std::uint8_t { En, Ru, Uk, De, Es, Fr, It };

inline constexpr std::array<Language, 7> kLanguages = {Language::En, Language::Ru, Language::Uk, Language::De,
                                                       Language::Es, Language::Fr, Language::It};

std::string_view code(Language language);
// The part before the first '-' must be exactly one of the seven codes.
std::optional<Language> parse_language(std::string_view text);
inline std::size_t index(Language language) { return static_cast<std::size_t>(language); }
// en, ru and uk: the only languages that form pairs and carry lexicons.
bool is_layout_language(Language language);
// The letters that continue a word in a typo-only language (de, es, fr, it);
// the same letters, in order, are the alphabets of their trigram tables.
// Empty for en, ru and uk.
std::u32string_view typo_alphabet(Language language);

}  // namespace kolvi::layout_fix
