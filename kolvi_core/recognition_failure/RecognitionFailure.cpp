#include "recognition_failure/RecognitionFailure.h"

#include <array>
#include <string_view>
#include <utility>

#include "json/Fields.h"

namespace kolvi::recognition_failure {

namespace {

// A cancelled recognition is the user's own doing and shows nothing.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kReasons = {{
    {"loadFailed", "hud.recognitionLoadFailed"},
    {"cancelled", ""},
}};

}  // namespace

Json message(const Json& request) {
  const std::string reason = json::require_string(json::require_object(request), "reason");
  for (const auto& [name, key] : kReasons) {
    if (reason == name) return Json{{"messageKey", key.empty() ? Json(nullptr) : Json(key)}};
  }
  throw RequestRefused{};
}

Json reasons() {
  Json list = Json::array();
  for (const auto& reason : kReasons) list.push_back(reason.first);
  return Json{{"reasons", std::move(list)}};
}

}  // namespace kolvi::recognition_failure
