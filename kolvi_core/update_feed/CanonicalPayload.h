#pragma once
#include <optional>
#include <string>

#include "json/Json.h"

namespace kolvi::update_feed {

// The signed bytes of a feed entry: "version", "channel", "address", "size"
// in decimal, "sha256" with ASCII letters lower-cased and "expiresAt", joined
// by single line feeds with none at the end. Nothing when the entry is
// malformed (a missing or empty text, a size that is not a non-negative
// integer, a checksum not exactly 64 bytes long, no "expiresAt" text).
std::optional<std::string> canonical_payload(const Json& feed);

}  // namespace kolvi::update_feed
