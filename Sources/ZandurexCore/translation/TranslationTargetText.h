#pragma once

#include <string>

#include "settings/values/TranslationTarget.h"

namespace zandurex {

// The texts a language is shown with, in the interface language.
std::string shortLabel(TranslationTarget target);
std::string accessibilityLabel(TranslationTarget target);
std::string languageName(TranslationTarget target);
// The flag emoji of the language's main country.
std::string flag(TranslationTarget target);

}  // namespace zandurex
