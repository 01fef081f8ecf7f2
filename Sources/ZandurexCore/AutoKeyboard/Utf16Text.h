#pragma once

#include <string>
#include <string_view>

namespace zandurex {

// The corrector counts text in UTF-16 units; these convert at its edges.
// Invalid UTF-8 becomes U+FFFD.
std::u16string utf16Text(std::string_view utf8);
std::string utf8Text(const std::u16string& utf16);

}  // namespace zandurex
