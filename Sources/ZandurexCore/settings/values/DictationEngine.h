#pragma once

#include <optional>
#include <string_view>

#include "bridge/JSONValue.h"

namespace zandurex {

// The speech recognition engine. Only `onnx` runs on this platform; `coreML`
// stays a valid stored choice that the engine selection turns down.
enum class DictationEngine { coreML, onnx };

std::string_view rawValue(DictationEngine engine);

// The stored envelope {"engine": raw value}: "onnx" reads as onnx, any other
// string as coreML; nothing when there is no string "engine".
std::optional<DictationEngine> decodedDictationEngine(const JSONValue& envelope);
JSONValue encoded(DictationEngine engine);

}  // namespace zandurex
