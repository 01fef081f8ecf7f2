#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "json/Json.h"

namespace kolvi::interface_language {

// In the order of every language menu.
inline constexpr std::array<std::string_view, 7> kLanguages = {"uk", "en", "ru", "de", "es", "fr", "it"};
inline constexpr std::string_view kFallback = "en";

// The interface language a tag names: the part before the first '-' or '_',
// fully lower-cased, compared exactly with the codes.
std::optional<std::string> supported(std::string_view tag);

Json pick(const Json& request);
Json list();

}  // namespace kolvi::interface_language
