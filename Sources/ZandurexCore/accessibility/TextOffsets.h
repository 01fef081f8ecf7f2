#pragma once

#include <cstdint>
#include <string_view>

namespace zandurex {

// The accessibility bus counts offsets in code points; everything inside the
// application counts UTF-16 units. These convert at that boundary, over the
// field's text as UTF-8. Offsets beyond the text clamp to its end.
std::int64_t utf16Length(std::string_view utf8);
std::int64_t utf16OffsetOfCodePoint(std::string_view utf8, std::int64_t codePoints);
std::int64_t codePointOffsetOfUtf16(std::string_view utf8, std::int64_t units);
// The code point (as UTF-8) that holds the UTF-16 unit at `unit`; both
// units of a surrogate pair name the whole code point. Empty beyond the text.
std::string_view codePointAtUtf16(std::string_view utf8, std::int64_t unit);

}  // namespace zandurex
