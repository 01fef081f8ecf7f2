#pragma once

#include <optional>
#include <string_view>

#include "bridge/JSONValue.h"

namespace zandurex {

// Which language model rewrites text in a style.
enum class StyleEngineMode { automatic, appleOnly, localOnly };

std::string_view rawValue(StyleEngineMode mode);
// Exactly the three raw values; nothing for any other text.
std::optional<StyleEngineMode> styleEngineMode(std::string_view rawValue);

// The stored envelope {"mode": raw value}: an unknown string reads as
// automatic; nothing when there is no string "mode".
std::optional<StyleEngineMode> decodedStyleEngineMode(const JSONValue& envelope);
JSONValue encoded(StyleEngineMode mode);

}  // namespace zandurex
