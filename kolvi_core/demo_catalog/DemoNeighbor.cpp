#include "demo_catalog/DemoNeighbor.h"

#include <algorithm>

#include "demo_catalog/PositionalRecord.h"
#include "json/Fields.h"

namespace kolvi::demo_catalog {

std::optional<std::string> neighbor_id(const std::vector<std::string>& ids, std::string_view selected,
                                       std::int64_t offset) {
  const auto found = std::find(ids.begin(), ids.end(), selected);
  if (found == ids.end()) return std::nullopt;
  const auto position = static_cast<std::uint64_t>(found - ids.begin());
  std::uint64_t target = position;
  if (offset < 0) {
    // Magnitude taken in unsigned arithmetic so that the most negative offset does not overflow.
    const std::uint64_t back = 0 - static_cast<std::uint64_t>(offset);
    if (back > position) return std::nullopt;
    target -= back;
  } else {
    target += static_cast<std::uint64_t>(offset);  // both below 2^63: cannot wrap
  }
  if (target >= ids.size()) return std::nullopt;
  return ids[target];
}

Json neighbor(const Json& request) {
  const Json fields = record_fields(request, {"ids", "selectedID", "offset"});
  const auto ids = json::optional_string_array(fields, "ids");
  if (!ids) throw RequestRefused{};
  const std::string selected = json::require_string(fields, "selectedID");
  const auto offset = json::strict_optional<std::int64_t>(fields, "offset").optional();
  if (!offset) throw RequestRefused{};
  const auto id = neighbor_id(*ids, selected, *offset);
  return Json{{"id", id ? Json(*id) : Json(nullptr)}};
}

}  // namespace kolvi::demo_catalog
