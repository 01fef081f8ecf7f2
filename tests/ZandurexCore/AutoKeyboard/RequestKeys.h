#pragma once
// The keys of an encoded request, in their order.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zandurex::test {

template <class Request>
std::vector<std::string> encodedKeys(const Request& request) {
  const nlohmann::ordered_json json = request;
  std::vector<std::string> keys;
  for (const auto& item : json.items()) keys.push_back(item.key());
  return keys;
}

}  // namespace zandurex::test
