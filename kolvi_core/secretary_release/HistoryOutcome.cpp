#include "secretary_release/HistoryOutcome.h"

#include <cstdint>
#include <optional>
#include <string>

#include "json/Fields.h"

namespace kolvi::secretary_release {

namespace {

std::int64_t required_count(const Json& object, std::string_view key) {
  const auto count = json::strict_optional<std::int64_t>(object, key).optional();
  if (!count) throw RequestRefused{};
  return *count;
}

}  // namespace

Json history_outcome(const Json& request) {
  const Json& object = json::require_object(request);
  const auto stop = json::require_string(object, "stop");
  if (stop != "secondPress" && stop != "cross" && stop != "targetGone") throw RequestRefused{};
  const auto recognized = required_count(object, "recognizedCount");
  const auto inserted = required_count(object, "insertedCount");
  std::optional<std::int64_t> clipboard;
  if (json::member(object, "clipboardCount") != nullptr) clipboard = required_count(object, "clipboardCount");

  const auto outcome = [&]() -> Json {
    if (recognized < 1) return nullptr;
    if (clipboard && *clipboard > 0) return "clipboardOnly";
    if (stop == "cross") return inserted > 0 ? "pasted" : "cancelled";
    if (stop == "secondPress") return inserted > 0 ? Json("pasted") : Json(nullptr);
    return "cancelled";  // the remembered field is gone
  }();
  return Json{{"outcome", outcome}};
}

}  // namespace kolvi::secretary_release
