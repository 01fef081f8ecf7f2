#include "demo_catalog/PositionalRecord.h"

#include <string>

namespace kolvi::demo_catalog {

Json record_fields(const Json& value, std::initializer_list<std::string_view> fields) {
  if (value.is_object()) return value;
  if (!value.is_array() || value.size() != fields.size()) throw RequestRefused{};
  Json object = Json::object();
  std::size_t i = 0;
  for (const auto field : fields) object[std::string(field)] = value[i++];
  return object;
}

}  // namespace kolvi::demo_catalog
