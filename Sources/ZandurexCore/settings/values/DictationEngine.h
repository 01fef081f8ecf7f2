#pragma once

#include <optional>
#include <string_view>

#include "bridge/JSONValue.h"

namespace zandurex {

// The dictation engine choice. `coreML` names the pinned transducer that the
// shared recogniser installs and loads (here through sherpa-onnx on the
// processor, since Core ML does not exist on this platform); `onnx` names the
// model the user put in the ONNX model folder.
enum class DictationEngine { coreML, onnx };

std::string_view rawValue(DictationEngine engine);

// The stored envelope {"engine": raw value}: "onnx" reads as onnx, any other
// string as coreML; nothing when there is no string "engine".
std::optional<DictationEngine> decodedDictationEngine(const JSONValue& envelope);
JSONValue encoded(DictationEngine engine);

}  // namespace zandurex
