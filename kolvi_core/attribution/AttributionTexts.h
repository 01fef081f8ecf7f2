#pragma once
// The credit paragraphs of the models the system runs, one function per
// credited model, each written in English, Ukrainian or Russian. A paragraph
// is one Markdown line: a bold title ending in a full stop, then sentences.
#include <string>
#include <string_view>

namespace kolvi::attribution_texts {

enum class Language { English, Ukrainian, Russian };

// "ru" and "uk" exactly; every other string is English.
Language language_from(std::string_view code);

// Public pages the credits link to.
inline constexpr std::string_view kCcByPage = "https://creativecommons.org/licenses/by/4.0/";
inline constexpr std::string_view kApachePage = "https://www.apache.org/licenses/LICENSE-2.0";

inline constexpr std::string_view kDefaultCreator = "Alibaba Cloud (Qwen Team)";

// Words of the local language-model note.
std::string_view source_word(Language language);
std::string_view build_used_word(Language language);
std::string_view weights_kept_word(Language language);

// Speech recognition: the Core ML conversion, a modified build, the ONNX build.
std::string parakeet_credit(Language language, std::string_view converted);
std::string parakeet_credit_modified(Language language, std::string_view modification, std::string_view buildName,
                                     bool withOwnershipNotice, std::string_view converted);
std::string parakeet_onnx_credit(Language language, std::string_view converted);
// Voice activity detection: the Core ML conversion, or the ONNX model from its source.
std::string silero_credit(Language language, std::string_view converted);
std::string silero_onnx_credit(Language language, std::string_view source);
// Term vocabulary (Core ML only).
std::string ctc_credit(Language language, std::string_view converted);
std::string speaker_credit(Language language);
std::string term_judge_credit(Language language);
// The Creative Commons group of local translation models; `modelLinks` are
// Markdown links joined with ", ".
std::string translation_credit(Language language, std::string_view modelLinks);
std::string intelligence_credit(Language language, std::string_view displayName, std::string_view creator,
                                std::string_view licenceText, std::string_view note);

}  // namespace kolvi::attribution_texts
