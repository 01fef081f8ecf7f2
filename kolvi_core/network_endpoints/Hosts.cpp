#include "network_endpoints/Hosts.h"

#include "deployment/DeploymentHosts.h"

namespace kolvi::network_endpoints {

std::string_view host_name(HostRole role) {
  switch (role) {
    case HostRole::AccountApi:
      return deployment::kAccountHost;
    case HostRole::Content:
      return deployment::kContentHost;
    case HostRole::Website:
      break;
  }
  return deployment::kWebSiteHost;
}

std::string website_origin() { return deployment::https_address(host_name(HostRole::Website), ""); }

}  // namespace kolvi::network_endpoints
