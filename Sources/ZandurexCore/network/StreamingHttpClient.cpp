#include "network/StreamingHttpClient.h"

namespace zandurex {

std::optional<std::string> HttpResponse::header(std::string_view lowerCaseName) const {
  std::optional<std::string> value;
  for (const auto& [name, content] : headers) {
    if (name == lowerCaseName) value = content;
  }
  return value;
}

}  // namespace zandurex
