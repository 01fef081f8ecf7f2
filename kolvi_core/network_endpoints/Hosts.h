#pragma once
#include <string>
#include <string_view>

namespace kolvi::network_endpoints {

// Every endpoint names its host by role; the names are build settings.
enum class HostRole { AccountApi, Content, Website };

std::string_view host_name(HostRole role);

// The Origin header of requests that act for the signed-in user.
std::string website_origin();

}  // namespace kolvi::network_endpoints
