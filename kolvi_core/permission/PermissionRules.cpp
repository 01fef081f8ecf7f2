#include "permission/PermissionRules.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "json/Fields.h"

namespace kolvi::permission {

namespace {

constexpr std::array<std::string_view, 5> kPermissions = {"microphone", "speechRecognition", "audioCapture",
                                                          "accessibility", "inputMonitoring"};
constexpr std::array<std::string_view, 3> kActions = {"showSystemDialog", "openSystemSettings", "doNothing"};

// A status that still reads as missing this long after the user came back
// from the system settings will only be seen after a restart.
constexpr double kRestartAfterSeconds = 10.0;

std::string_view decide(std::string_view permission, std::string_view status, bool promptedThisSession) {
  if (status == "granted") return "doNothing";
  if (status == "notDetermined") return permission == "audioCapture" ? "openSystemSettings" : "showSystemDialog";
  // The system shows its own prompt for these again after a denial, once.
  const bool reasks = permission == "accessibility" || permission == "inputMonitoring";
  if (status == "denied" && reasks && !promptedThisSession) return "showSystemDialog";
  return "openSystemSettings";
}

}  // namespace

Json constants() {
  Json actions = Json::array();
  for (const auto name : kActions) actions.push_back(name);
  Json permissions = Json::array();
  for (const auto name : kPermissions) permissions.push_back(name);
  return Json{{"actions", std::move(actions)}, {"permissions", std::move(permissions)}};
}

Json action(const Json& request) {
  const Json& object = json::require_object(request);
  const std::string permission = json::require_string(object, "permission");
  if (std::find(kPermissions.begin(), kPermissions.end(), permission) == kPermissions.end()) throw RequestRefused{};
  const std::string status = json::require_string(object, "status");
  const bool prompted = json::lenient_flag(object, "promptedThisSession");
  return Json{{"action", decide(permission, status, prompted)}};
}

Json row_state(const Json& request) {
  const Json& object = json::require_object(request);
  const std::string status = json::require_string(object, "status");
  const double secondsSinceReturn = json::require_number(object, "secondsSinceReturn");
  std::string_view state;
  if (status == "notDetermined") {
    state = "notAsked";
  } else if (status == "granted") {
    state = "granted";
  } else {
    state = secondsSinceReturn >= kRestartAfterSeconds ? "needsRestart" : "denied";
  }
  return Json{{"state", state}};
}

}  // namespace kolvi::permission
