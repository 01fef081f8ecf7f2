#include "hotkey_bindings/SystemDefaults.h"

#include <cstdint>

#include "json/Fields.h"

namespace kolvi::hotkey_bindings {

namespace {

struct SystemHotkey {
  std::string_view key;
  std::int64_t modifiers;
};

constexpr std::array<std::string_view, 5> kDictationActions = {"plainDictation", "translatedDictation",
                                                               "copyLastDictation", "promptDictation", "meeting"};

// Linux keeps the macOS layout: its Super key takes the command bit, so the
// defaults agree with the combinations the dictation settings start from.
constexpr std::array<SystemHotkey, 5> kMacAndLinux = {{{"space", 2}, {"space", 6}, {"v", 5}, {"p", 3}, {"m", 9}}};
constexpr std::array<SystemHotkey, 5> kWindows = {{{"d", 6}, {"t", 6}, {"v", 6}, {"p", 6}, {"m", 6}}};

}  // namespace

Json system_defaults(const Json& request) {
  const auto system = json::require_string(json::require_object(request), "system");
  const std::array<SystemHotkey, 5>* table = nullptr;
  if (system == "macos" || system == "linux") table = &kMacAndLinux;
  if (system == "windows") table = &kWindows;
  if (table == nullptr) throw RequestRefused{};

  Json actions = Json::array();
  for (std::size_t i = 0; i < kDictationActions.size(); ++i) {
    actions.push_back(
        Json{{"action", kDictationActions[i]}, {"key", (*table)[i].key}, {"modifiers", (*table)[i].modifiers}});
  }
  return Json{{"actions", std::move(actions)}};
}

}  // namespace kolvi::hotkey_bindings
