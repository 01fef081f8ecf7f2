#pragma once
#include <array>
#include <string_view>

#include "json/Json.h"

namespace kolvi::account_editing {

struct Refusal {
  std::string_view name;
  std::string_view key;  // localisation key that explains it
};

inline constexpr std::array<Refusal, 9> kRefusals = {{
    {"emptyName", "account.edit.error.emptyName"},
    {"currentPasswordRequired", "account.edit.error.currentPasswordRequired"},
    {"passwordLength", "account.edit.error.passwordLength"},
    {"passwordMismatch", "account.edit.error.passwordMismatch"},
    {"invalidCurrentPassword", "account.edit.error.invalidCurrentPassword"},
    {"passwordUnavailable", "account.edit.error.passwordUnavailable"},
    {"sessionExpired", "account.edit.error.sessionExpired"},
    // The login screen already explains waiting; the editor reuses its text.
    {"rateLimited", "login.error.rateLimited"},
    {"unavailable", "account.edit.error.unavailable"},
}};

// The answer {"error": name} that refuses an edit.
Json refusal(std::string_view name);

// "message" action: {"error": a refusal name} → {"key"}; unknown names are refused.
Json message(const Json& object);

}  // namespace kolvi::account_editing
