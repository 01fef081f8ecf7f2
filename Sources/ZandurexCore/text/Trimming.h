#pragma once

#include <string>
#include <string_view>

namespace zandurex {

// The text without ASCII white space and line breaks at either end.
inline std::string trimmedWhitespaceAndNewlines(std::string_view text) {
  constexpr std::string_view kBlank = " \t\n\r\v\f";
  const auto first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlank) - first + 1));
}

}  // namespace zandurex
