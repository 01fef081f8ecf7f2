#pragma once
// The content of the hotkey bindings file: one binding per action
// ({"gesture", "key", "ms"}), read with fallbacks, normalised and defaulted.
#include <optional>

#include "json/Json.h"
#include "keys/TriggerKey.h"

namespace kolvi::hotkey_bindings {

// A key the bindings accept: a bare key outside the bare-trigger list is none.
std::optional<keys::TriggerKey> allowed_key(std::optional<keys::TriggerKey> key);

// The bindings document from the stored text and the legacy object, either of
// which may be NULL; refuses a stored text (or, without one, a legacy text)
// that is not JSON. A broken legacy text beside a stored one counts as null.
Json decode_texts(const char* stored, const char* legacy);

// The normalised document; what does not read falls back to the defaults.
Json encode(const Json& bindings);
Json defaults();
Json choices(const Json& request);
// The legacy mask of a modifier-only key, else null.
Json hover_modifiers(const Json& key);

}  // namespace kolvi::hotkey_bindings
