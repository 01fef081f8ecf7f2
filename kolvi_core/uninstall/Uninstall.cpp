#include "uninstall/Uninstall.h"

#include "json/Fields.h"

namespace kolvi::uninstall {

Json kinds() {
  Json rows = Json::array();
  for (const auto& row : kKinds) rows.push_back(Json{{"action", row.action}, {"kind", row.kind}, {"why", row.why}});
  return Json{{"kinds", std::move(rows)}};
}

Json action(const Json& request) {
  const auto kind = json::require_string(json::require_object(request), "kind");
  for (const auto& row : kKinds) {
    if (row.kind == kind) return Json{{"action", row.action}};
  }
  throw RequestRefused{};
}

}  // namespace kolvi::uninstall
