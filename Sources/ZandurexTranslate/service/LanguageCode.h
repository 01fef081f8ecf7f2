#pragma once

#include <string>
#include <string_view>

namespace zandurex {

// The language code of a language identifier ("zh-Hans" → "zh"), lower case.
std::string languageCode(std::string_view identifier);

bool hasSameLanguageCode(std::string_view a, std::string_view b);

}  // namespace zandurex
