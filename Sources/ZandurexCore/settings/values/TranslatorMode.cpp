#include "settings/values/TranslatorMode.h"

#include "settings/values/ModeEnvelope.h"

namespace zandurex {

std::string_view rawValue(TranslatorMode mode) { return mode_envelope::rawValueOf(mode); }

std::optional<TranslatorMode> decodedTranslatorMode(const JSONValue& envelope) {
  return mode_envelope::decoded<TranslatorMode>(envelope);
}

JSONValue encoded(TranslatorMode mode) { return mode_envelope::encoded(mode); }

}  // namespace zandurex
