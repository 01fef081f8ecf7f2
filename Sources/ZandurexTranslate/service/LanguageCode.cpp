#include "service/LanguageCode.h"

#include <algorithm>
#include <cctype>

namespace zandurex {

std::string languageCode(std::string_view identifier) {
  std::string code(identifier.substr(0, identifier.find_first_of("-_")));
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
  return code;
}

bool hasSameLanguageCode(std::string_view a, std::string_view b) {
  const std::string code = languageCode(a);
  return !code.empty() && code == languageCode(b);
}

}  // namespace zandurex
