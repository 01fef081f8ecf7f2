#include "network_policy/Purposes.h"

#include "json/Fields.h"
#include "network_endpoints/Hosts.h"

namespace kolvi::network_policy {

const PurposeRules* find_purpose(std::string_view name) {
  for (const auto& rules : kPurposes) {
    if (rules.name == name) return &rules;
  }
  return nullptr;
}

Json policy(const Json& request) {
  const PurposeRules* rules = find_purpose(json::require_string(json::require_object(request), "purpose"));
  if (rules == nullptr) throw RequestRefused{};
  return Json{
      {"authorization", rules->authorization},
      {"cache", rules->cache},
      {"cookies", rules->cookies},
      {"origin", rules->authorization ? Json(network_endpoints::website_origin()) : Json(nullptr)},
      {"requestTimeoutSeconds", rules->requestTimeoutSeconds},
      {"resourceTimeoutSeconds", rules->resourceTimeoutSeconds},
  };
}

Json purposes() {
  Json names = Json::array();
  for (const auto& rules : kPurposes) {
    if (rules.published) names.push_back(rules.name);
  }
  return Json{{"purposes", std::move(names)}};
}

}  // namespace kolvi::network_policy
