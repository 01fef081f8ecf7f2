#pragma once
#include <array>
#include <string_view>

namespace kolvi::languages {

// The translation languages, in their canonical order.
inline constexpr std::array<std::string_view, 21> kLanguages = {
    "en", "ru", "uk", "de", "es", "fr", "it", "nl", "pl", "pt", "bg",
    "hr", "sl", "sr-Cyrl", "sr-Latn", "ro", "hi", "ja", "ko", "zh-Hans", "zh-Hant"};

// True exactly for one of the codes above, byte for byte ("zh-hans", "zh" and "en " are not).
bool is_language(std::string_view code);

}  // namespace kolvi::languages
