#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "json/Json.h"

namespace kolvi::downloads {

// The four recognition resources, always in this order.
inline constexpr std::array<std::string_view, 4> kRecognitionResources = {"parakeet", "vad", "ctc", "speaker"};

// The operating system's speech asset per recognition language; only these twelve exist.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kSystemSpeechAssets = {{
    {"en", "apple-speech-en"},
    {"ru", "apple-speech-ru"},
    {"de", "apple-speech-de"},
    {"es", "apple-speech-es"},
    {"fr", "apple-speech-fr"},
    {"it", "apple-speech-it"},
    {"pt", "apple-speech-pt"},
    {"hi", "apple-speech-hi"},
    {"ja", "apple-speech-ja"},
    {"ko", "apple-speech-ko"},
    {"zh-Hans", "apple-speech-zh-Hans"},
    {"zh-Hant", "apple-speech-zh-Hant"},
}};

inline constexpr std::string_view kIntelligencePrefix = "intelligence/";
inline constexpr std::string_view kSystemTranslationPrefix = "apple-translation/";
inline constexpr std::string_view kLocalModelPrefix = "translation/";

Json constants();
// {"id"} → the identifier's three kind flags and its label key (null for models).
Json resource_kind(const Json& request);
// {"all", "sourceLanguages", "supportedSourceLanguages"} → {"resources"}: "all"
// without the speech assets of supported languages the user did not choose.
Json worth_checking(const Json& request);

}  // namespace kolvi::downloads
