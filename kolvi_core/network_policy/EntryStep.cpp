#include "network_policy/EntryStep.h"

#include "json/Fields.h"

namespace kolvi::network_policy {

std::string_view after_sign_in(std::string_view outcome) {
  if (outcome == "success") return "done";
  if (outcome == "invalidCredentials") return "tryRegister";
  return "fail";
}

std::string after_register(std::string_view outcome) {
  if (outcome == "success") return "createdAccount";
  if (outcome == "emailTaken") return "invalidCredentials";
  return std::string(outcome);
}

Json entry_step(const Json& request) {
  const Json& object = json::require_object(request);
  const auto step = json::require_string(object, "step");
  const auto outcome = json::require_string(object, "outcome");
  if (step == "signIn") return Json{{"next", after_sign_in(outcome)}};
  if (step == "register") return Json{{"next", after_register(outcome)}};
  throw RequestRefused{};
}

}  // namespace kolvi::network_policy
