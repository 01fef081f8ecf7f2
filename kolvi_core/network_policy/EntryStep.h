#pragma once
#include <string>
#include <string_view>

#include "json/Json.h"

namespace kolvi::network_policy {

// Next step of the entry form after a sign-in: "done", "tryRegister" (unknown
// credentials may be a new account) or "fail".
std::string_view after_sign_in(std::string_view outcome);

// Next step after a registration: "createdAccount"; a taken e-mail means the
// account exists, so the password was wrong: "invalidCredentials"; any other
// outcome passes through unchanged.
std::string after_register(std::string_view outcome);

// {"step": "signIn"|"register", "outcome"} → {"next"}.
Json entry_step(const Json& request);

}  // namespace kolvi::network_policy
