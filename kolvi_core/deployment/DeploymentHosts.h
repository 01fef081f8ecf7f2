#pragma once
// Host names of the deployment, bare (no scheme, no port, no slash). They are
// build settings (the CMake cache variables ZANDUREX_*_HOST), so a test or
// staging build points elsewhere without touching a rule.
#include <string>
#include <string_view>

namespace kolvi::deployment {

inline constexpr std::string_view kAccountHost = KOLVI_ACCOUNT_HOST;
inline constexpr std::string_view kWebSiteHost = KOLVI_WEB_SITE_HOST;
inline constexpr std::string_view kContentHost = KOLVI_CONTENT_HOST;
inline constexpr std::string_view kMakerSiteHost = KOLVI_MAKER_SITE_HOST;

// The https address of a host followed by `path` (which starts with "/").
inline std::string https_address(std::string_view host, std::string_view path) {
  std::string address = "https://";
  address.append(host).append(path);
  return address;
}

}  // namespace kolvi::deployment
