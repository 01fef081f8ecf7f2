#pragma once
#include <cstdint>
#include <string_view>

#include "json/Json.h"

namespace kolvi::network_policy {

// What an account service answer means for the account screens: "success",
// "invalidCredentials", "emailNotVerified", "accountLinkPending",
// "rateLimited" or "unavailable". `code` is the service's refusal code, empty
// when it sent none.
std::string_view outcome(std::int64_t status, std::string_view code);

// What a sign-up answer means: "success", "emailTaken", "weakPassword",
// "badEmail", "tooManyAttempts", "badProof" or "unavailable".
std::string_view sign_up_outcome(std::int64_t status, std::string_view code);

// {"status": 0…65535, "code": text or null} → {"outcome"}.
Json account_outcome(const Json& request);
Json sign_up(const Json& request);

}  // namespace kolvi::network_policy
