#pragma once
// The layout corrector's settings record: its keys, defaults and limits, and
// the repair of a damaged or outdated stored record.
#include <optional>
#include <string>

#include "json/Json.h"

namespace kolvi::layout_fix_settings {

// The canonical settings object for any input; nothing stands for an empty
// input. `migrate` drops the editors of a former default excluded-app list.
Json from_object(const Json* input, bool migrate);

// Trimmed and lower-cased; nothing when empty or over 64 characters.
std::optional<std::string> clean_never_word(std::string_view word);

Json settings_default(const Json& request);
Json settings_decode(const Json& request);
Json settings_clamp(const Json& request);
Json settings_encode(const Json& request);
Json never_word_trim(const Json& request);

}  // namespace kolvi::layout_fix_settings
