#include "network_policy/Outcome.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "json/Fields.h"

namespace kolvi::network_policy {

namespace {

bool successful(std::int64_t status) { return status >= 200 && status <= 299; }

// Full Unicode lower-casing, so that any spelling of "verif" is recognised.
bool mentions_verification(std::string_view code) {
  if (code.size() > static_cast<std::size_t>(INT32_MAX)) throw RequestRefused{};  // beyond ICU's lengths
  std::string lowered;
  icu::UnicodeString::fromUTF8(icu::StringPiece(code.data(), static_cast<int32_t>(code.size())))
      .toLower(icu::Locale::getRoot())
      .toUTF8String(lowered);
  return lowered.find("verif") != std::string::npos;
}

struct ServiceAnswer {
  std::int64_t status;
  std::string code;
};

ServiceAnswer read_answer(const Json& request) {
  const Json& object = json::require_object(request);
  const auto status = json::strict_optional<std::int64_t>(object, "status").optional();
  if (!status || *status < 0 || *status > 65535) throw RequestRefused{};
  return {*status, json::optional_string(object, "code").value_or(std::string())};
}

}  // namespace

std::string_view outcome(std::int64_t status, std::string_view code) {
  if (successful(status)) return "success";
  switch (status) {
    case 401:
      return mentions_verification(code) ? "emailNotVerified" : "invalidCredentials";
    case 403:
      return mentions_verification(code) ? "emailNotVerified" : "unavailable";
    case 409:
      return code == "account_link_pending" ? "accountLinkPending" : "unavailable";
    case 429:
      return "rateLimited";
    default:
      return "unavailable";
  }
}

std::string_view sign_up_outcome(std::int64_t status, std::string_view code) {
  if (successful(status)) return "success";
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kCodes = {{
      {"EMAIL_TAKEN", "emailTaken"},
      {"INVALID_PASSWORD_LENGTH", "weakPassword"},
      {"INVALID_EMAIL", "badEmail"},
      {"TOO_MANY_REQUESTS", "tooManyAttempts"},
      {"TOO_MANY_DEVICE_SIGNUPS", "tooManyAttempts"},
      {"BAD_PROOF", "badProof"},
  }};
  for (const auto& [known, meaning] : kCodes) {
    if (code == known) return meaning;
  }
  return "unavailable";
}

Json account_outcome(const Json& request) {
  const auto answer = read_answer(request);
  return Json{{"outcome", outcome(answer.status, answer.code)}};
}

Json sign_up(const Json& request) {
  const auto answer = read_answer(request);
  return Json{{"outcome", sign_up_outcome(answer.status, answer.code)}};
}

}  // namespace kolvi::network_policy
