#pragma once
#include <compare>
#include <string>

#include "json/Json.h"
#include <cstdint>
#include <vector>

#include "downloads/ParseVersion.h"

namespace kolvi::update_feed {

// A version: one non-negative component per dot-separated part, in order.
using Version = std::vector<std::uint64_t>;
using downloads::parse_version;

// Component by component, a missing component counting as 0: 1.2 == 1.2.0,
// 1.10 > 1.9.
std::strong_ordering compare_versions(const Version& left, const Version& right);

// "v " and the components in plain decimal, padded with zeros to three: "v 1.2.0".
std::string display_string(const Version& version);

// {"currentVersion", "serverVersion"} → {"result": "failed"|"updateAvailable"|
// "upToDate", "version": the server's text when an update is available}.
Json update_check(const Json& request);

// {"version", "other"} → {"isVersion", "displayString", "isNewerThanOther",
// "isSameAsOther"}; just {"isVersion": false} when "version" is no version.
Json semantic_version(const Json& request);

}  // namespace kolvi::update_feed
