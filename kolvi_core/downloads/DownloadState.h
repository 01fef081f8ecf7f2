#pragma once
#include <optional>
#include <string_view>

#include "json/Json.h"

namespace kolvi::downloads {

// The nine kinds a download state is sent as.
enum class StateKind { NotDownloaded, Checking, Queued, Downloading, Opening, Ready, Failed, Cancelling, Cancelled };

// The kind named exactly (case-sensitive) by `name`, or nothing.
std::optional<StateKind> state_kind(std::string_view name);

bool is_active(StateKind kind);
bool offers_retry(StateKind kind);

// {"kind"} → {"isActive"}; an unknown kind is not active.
Json state_active(const Json& request);
// {"kind"} → {"offersRetry"}; an unknown kind offers no retry.
Json state_offers_retry(const Json& request);

}  // namespace kolvi::downloads
