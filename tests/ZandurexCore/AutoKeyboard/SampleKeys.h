#pragma once
// Key identifiers of words typed on the sample US layout, and the keys of an
// encoded request in their order.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ZandurexCore/AutoKeyboard/SampleLayouts.h"

namespace zandurex::test {

// Letters, with Shift for capitals.
inline std::vector<std::string> usKeys(const std::string& text) {
  const auto table = usLayout().table;
  std::vector<std::string> keys;
  for (const char c : text) {
    for (const auto& [key, typed] : table) {
      if (typed == std::string(1, c) &&
          (key.ends_with("s") || key.find_first_not_of("0123456789") == std::string::npos)) {
        keys.push_back(key);
        break;
      }
    }
  }
  return keys;
}

template <class Request>
std::vector<std::string> encodedKeys(const Request& request) {
  const nlohmann::ordered_json json = request;
  std::vector<std::string> keys;
  for (const auto& item : json.items()) keys.push_back(item.key());
  return keys;
}

}  // namespace zandurex::test
