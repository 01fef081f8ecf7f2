#pragma once

#include <string_view>

namespace zandurex {

// The version this program was built as (the build's project version), for
// the launch line, reports and usage batches. Any thread.
constexpr std::string_view shortVersionString() { return ZANDUREX_VERSION; }

}  // namespace zandurex
