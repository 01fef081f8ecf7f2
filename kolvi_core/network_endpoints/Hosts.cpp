#include "network_endpoints/Hosts.h"

// Set by the build from the ZANDUREX_*_HOST cache variables.
#if !defined(KOLVI_ACCOUNT_HOST) || !defined(KOLVI_CONTENT_HOST) || !defined(KOLVI_WEBSITE_HOST)
#error "the endpoint host names must come from the build configuration"
#endif

namespace kolvi::network_endpoints {

std::string_view host_name(HostRole role) {
  switch (role) {
    case HostRole::AccountApi:
      return KOLVI_ACCOUNT_HOST;
    case HostRole::Content:
      return KOLVI_CONTENT_HOST;
    case HostRole::Website:
      break;
  }
  return KOLVI_WEBSITE_HOST;
}

std::string website_origin() { return "https://" + std::string(host_name(HostRole::Website)); }

}  // namespace kolvi::network_endpoints
