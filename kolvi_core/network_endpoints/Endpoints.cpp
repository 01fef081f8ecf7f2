#include "network_endpoints/Endpoints.h"

#include "json/Fields.h"

namespace kolvi::network_endpoints {

namespace {

// Names are matched byte for byte: no trimming, no case folding.
const Endpoint* find_endpoint(std::string_view name) {
  for (const auto& row : kEndpoints) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

}  // namespace

Json endpoint(const Json& request) {
  const Endpoint* row = find_endpoint(json::require_string(json::require_object(request), "what"));
  if (row == nullptr) throw RequestRefused{};
  return Json{{"host", host_name(row->host)}, {"method", row->method}, {"path", row->path}, {"purpose", row->purpose}};
}

Json endpoints() {
  Json names = Json::array();
  for (const auto& row : kEndpoints) names.push_back(row.name);
  return Json{{"endpoints", std::move(names)}};
}

}  // namespace kolvi::network_endpoints
