#pragma once
#include <string>

#include "attribution/AttributionTexts.h"
#include "json/Json.h"

namespace kolvi::attribution {

// The credit of one local language model from its manifest object; a
// manifest that breaks a field rule refuses the request.
std::string intelligence_block(attribution_texts::Language language, const Json& manifest);

}  // namespace kolvi::attribution
