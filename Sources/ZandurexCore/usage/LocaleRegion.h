#pragma once

#include <optional>
#include <string>

namespace zandurex {

// The region of the user's locale from the POSIX locale variables (LC_ALL,
// then LC_MESSAGES, then LANG): "de_DE.UTF-8" gives "DE", "es_419" gives
// "419"; nothing when the locale names no region.
std::optional<std::string> localeRegion();

}  // namespace zandurex
