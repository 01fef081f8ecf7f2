#include "account_editing/Refusals.h"

#include "json/Fields.h"

namespace kolvi::account_editing {

Json refusal(std::string_view name) { return Json{{"error", name}}; }

Json message(const Json& object) {
  const auto name = json::require_string(object, "error");
  for (const auto& known : kRefusals) {
    if (known.name == name) return Json{{"key", known.key}};
  }
  throw RequestRefused{};
}

}  // namespace kolvi::account_editing
