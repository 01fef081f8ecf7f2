#pragma once
// The arithmetic and the fixed lists of the anonymous usage statistics. Every
// rule is pure: the caller owns each metric and bucket and sends it in "state".
#include <array>
#include <string_view>
#include <utility>

#include "json/Json.h"

namespace kolvi::usage {

// Kinds of automatic keyboard correction that are counted, in order.
inline constexpr std::array<std::string_view, 6> kKeyboardKinds = {"layout", "context",   "letter",
                                                                   "typo",   "typoModel", "undone"};

// Usage mode names of the dictation trigger combinations.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kModeNames = {{
    {"optionSpace", "plain"},
    {"optionCtrlSpace", "translate"},
    {"optionCmdSpace", "secretary"},
    {"promptDictation", "prompt"},
}};

Json metric_add(const Json& request);
Json metric_event(const Json& request);
Json bucket_add(const Json& request);
Json bucket_event(const Json& request);
Json dictation_add(const Json& request);
Json integer(const Json& request);
Json mode_name(const Json& request);

Json limits();
Json keyboard_kinds();
Json mode_names();

}  // namespace kolvi::usage
