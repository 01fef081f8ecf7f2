#include "usage/LocaleRegion.h"

#include <cstdlib>
#include <string_view>

namespace zandurex {

std::optional<std::string> localeRegion() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    std::string_view locale(value);
    locale = locale.substr(0, locale.find_first_of(".@"));
    const auto separator = locale.find('_');
    if (separator == std::string_view::npos || separator + 1 == locale.size()) return std::nullopt;
    return std::string(locale.substr(separator + 1));
  }
  return std::nullopt;
}

}  // namespace zandurex
