#include "settings/values/DictationEngine.h"

#include <string>

namespace zandurex {

std::string_view rawValue(DictationEngine engine) { return engine == DictationEngine::onnx ? "onnx" : "coreML"; }

std::optional<DictationEngine> decodedDictationEngine(const JSONValue& envelope) {
  const auto member = envelope.member("engine");
  const auto text = member ? member->string() : std::nullopt;
  if (!text) return std::nullopt;
  return *text == "onnx" ? DictationEngine::onnx : DictationEngine::coreML;
}

JSONValue encoded(DictationEngine engine) { return JSONValue::Object{{"engine", std::string(rawValue(engine))}}; }

}  // namespace zandurex
