#pragma once

#include <string>

#include "translation/TranslationLanguagesSnapshot.h"

namespace zandurex {

// One line on a language's readiness, in the interface language.
std::string translationLanguageStatus(const TranslationLanguageSummary& summary);
// The directions the language cannot translate, as one line.
std::string translationLanguageUnsupported(const TranslationLanguageSummary& summary);

}  // namespace zandurex
