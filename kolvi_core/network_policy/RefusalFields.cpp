#include "network_policy/RefusalFields.h"

#include "json/Fields.h"

namespace kolvi::network_policy {

Json refusal_fields(const Json& request) {
  const auto name = json::require_string(json::require_object(request), "request");
  // The sign-up service reports its refusal under its own field name.
  if (name == "signUp") return Json{{"fields", Json::array({"error"})}};
  return Json{{"fields", Json::array({"code", "message"})}};
}

}  // namespace kolvi::network_policy
