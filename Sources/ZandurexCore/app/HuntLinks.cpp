#include "app/HuntLinks.h"

namespace zandurex {

bool HuntLinks::handle(const std::vector<std::string>& urls) {
  bool accepted = false;
  for (const auto& url : urls) {
    if (url.starts_with(reportPrefix) && url.size() > std::string_view(reportPrefix).size()) {
      pending_.push_back(url);
      accepted = true;
    }
  }
  return accepted;
}

}  // namespace zandurex
