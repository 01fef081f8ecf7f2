#pragma once

#include <optional>
#include <string_view>

#include "bridge/JSONValue.h"

namespace zandurex {

// Which translator serves translations. The system translator does not exist
// on this platform, so routing treats `appleOnly` through its unavailable path.
enum class TranslatorMode { automatic, appleOnly, localOnly };

std::string_view rawValue(TranslatorMode mode);

// The stored envelope {"mode": raw value}: "appleOnly" and "localOnly" read
// as such, any other string as automatic; nothing when there is no string
// "mode".
std::optional<TranslatorMode> decodedTranslatorMode(const JSONValue& envelope);
JSONValue encoded(TranslatorMode mode);

}  // namespace zandurex
