#include "site_pages/SitePages.h"

#include <array>
#include <string_view>

#include "deployment/DeploymentHosts.h"
#include "json/Fields.h"

namespace kolvi::site_pages {

namespace {

struct Page {
  std::string_view name;
  std::string_view host;
  std::string_view path;
};

constexpr std::array<Page, 3> kPages = {{
    {"signUp", deployment::kWebSiteHost, "/auth/signup"},
    {"forgotPassword", deployment::kWebSiteHost, "/auth/forgot-password"},
    {"owner", deployment::kMakerSiteHost, "/?utm_source=zandurex-app&utm_medium=app&utm_campaign=about"},
}};

}  // namespace

Json names() {
  Json list = Json::array();
  for (const auto& page : kPages) list.push_back(page.name);
  return list;
}

Json page(const Json& request) {
  const std::string name = json::require_string(json::require_object(request), "name");
  for (const auto& page : kPages) {
    if (name == page.name) return Json{{"url", deployment::https_address(page.host, page.path)}};
  }
  throw RequestRefused{};
}

}  // namespace kolvi::site_pages
