#include "settings/values/StyleEngineMode.h"

#include "settings/values/ModeEnvelope.h"

namespace zandurex {

std::string_view rawValue(StyleEngineMode mode) { return mode_envelope::rawValueOf(mode); }

std::optional<StyleEngineMode> styleEngineMode(std::string_view rawValue) {
  return mode_envelope::fromRawValue<StyleEngineMode>(rawValue);
}

std::optional<StyleEngineMode> decodedStyleEngineMode(const JSONValue& envelope) {
  return mode_envelope::decoded<StyleEngineMode>(envelope);
}

JSONValue encoded(StyleEngineMode mode) { return mode_envelope::encoded(mode); }

}  // namespace zandurex
