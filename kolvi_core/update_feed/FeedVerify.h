#pragma once
#include "json/Json.h"

namespace kolvi::update_feed {

// {"feed": entry, "publicKeys": [hex key…], "currentVersion", "now"} →
// {"ok": true, "version"} or {"ok": false, "reason": "malformed"|
// "badSignature"|"expired"|"notNewer"}. Expiry and version are looked at only
// once the signature holds, so an unsigned entry never reveals more than
// "badSignature" or "malformed".
Json verify(const Json& request);

}  // namespace kolvi::update_feed
