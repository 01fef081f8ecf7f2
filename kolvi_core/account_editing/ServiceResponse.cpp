#include "account_editing/ServiceResponse.h"

#include <cstdint>
#include <string>

#include "account_editing/Refusals.h"
#include "json/Fields.h"

namespace kolvi::account_editing {

namespace {

enum class Endpoint { UpdateUser, ProfileSurvey, ChangePassword, EmailPreferences };

Endpoint read_endpoint(const Json& object) {
  const auto name = json::require_string(object, "endpoint");
  if (name == "updateUser") return Endpoint::UpdateUser;
  if (name == "profileSurvey") return Endpoint::ProfileSurvey;
  if (name == "changePassword") return Endpoint::ChangePassword;
  if (name == "emailPreferencesGet" || name == "emailPreferencesSet") return Endpoint::EmailPreferences;
  throw RequestRefused{};
}

const std::string* non_empty_string(const Json& object, std::string_view key) {
  const Json* value = json::member(object, key);
  if (value == nullptr || !value->is_string() || value->get_ref<const std::string&>().empty()) return nullptr;
  return &value->get_ref<const std::string&>();
}

// The changed account's identity; the new session token is only required.
Json changed_identity(const Json& body) {
  const Json* user = json::member(body, "user");
  const std::string* email = user != nullptr ? non_empty_string(*user, "email") : nullptr;
  if (non_empty_string(body, "token") == nullptr || email == nullptr) return refusal("unavailable");
  const std::string* name = non_empty_string(*user, "name");
  return Json{{"identity", {{"email", *email}, {"name", name != nullptr ? *name : *email}}}};
}

Json succeeded(Endpoint endpoint, const Json& body) {
  switch (endpoint) {
    case Endpoint::UpdateUser: {
      const Json* status = json::member(body, "status");
      if (status != nullptr && status->is_boolean() && status->get<bool>()) return Json{{"valid", true}};
      return refusal("unavailable");
    }
    case Endpoint::ProfileSurvey:
      return Json{{"valid", true}};
    case Endpoint::ChangePassword:
      return changed_identity(body);
    case Endpoint::EmailPreferences:
      break;
  }
  const Json* news = json::member(body, "news");
  if (news != nullptr && news->is_boolean()) return Json{{"news", *news}};
  return refusal("unavailable");
}

// The service's refusal code: a non-empty "code", else a string "error";
// empty when there is none.
std::string refusal_code(const Json& body) {
  if (const std::string* code = non_empty_string(body, "code")) return *code;
  const Json* error = json::member(body, "error");
  if (error != nullptr && error->is_string()) return error->get<std::string>();
  return {};
}

Json failed(std::int64_t status, const Json& body) {
  switch (status) {
    case 400: {
      const auto code = refusal_code(body);
      if (code == "INVALID_PASSWORD") return refusal("invalidCurrentPassword");
      if (code == "PASSWORD_TOO_LONG" || code == "PASSWORD_TOO_SHORT" || code == "INVALID_PASSWORD_LENGTH") {
        return refusal("passwordLength");
      }
      if (code == "CREDENTIAL_ACCOUNT_NOT_FOUND") return refusal("passwordUnavailable");
      return refusal("unavailable");
    }
    case 401:
    case 403:
      return refusal("sessionExpired");
    case 429:
      return refusal("rateLimited");
    default:
      return refusal("unavailable");
  }
}

}  // namespace

Json response(const Json& object) {
  const Endpoint endpoint = read_endpoint(object);
  const auto status = json::strict_optional<std::int64_t>(object, "status").optional();
  if (!status || *status < 0) throw RequestRefused{};
  static const Json kNoBody;  // a missing body reads as null
  const Json* body = json::member(object, "body");
  const Json& answerBody = body != nullptr ? *body : kNoBody;
  if (*status >= 200 && *status <= 299) return succeeded(endpoint, answerBody);
  return failed(*status, answerBody);
}

}  // namespace kolvi::account_editing
