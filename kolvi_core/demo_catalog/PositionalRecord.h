#pragma once
#include <initializer_list>
#include <string_view>

#include "json/Json.h"

namespace kolvi::demo_catalog {

// A record sent either as an object or as an array holding exactly one value
// per field, in the order of `fields`; the array is returned as the object it
// stands for. Any other value refuses the request.
Json record_fields(const Json& value, std::initializer_list<std::string_view> fields);

}  // namespace kolvi::demo_catalog
