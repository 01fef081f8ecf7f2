#pragma once

#include <string>
#include <string_view>

namespace zandurex {

// The bytes as valid UTF-8: each maximal invalid subpart (a lone or misplaced
// byte, a cut-off sequence, an overlong form, a surrogate, a code point past
// U+10FFFF) becomes one U+FFFD; valid text is copied unchanged.
std::string repairedUtf8(std::string_view bytes);

}  // namespace zandurex
