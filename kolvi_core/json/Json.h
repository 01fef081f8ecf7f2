#pragma once
// The parsed request and the answer under construction share one tree type.
// Its default object keeps members ordered by their key bytes, as answers require.
#include <nlohmann/json.hpp>

namespace kolvi {

using Json = nlohmann::json;

// Thrown by field readers and rules when the request itself must be refused;
// the exported wrapper turns it into a null answer.
struct RequestRefused {};

}  // namespace kolvi
