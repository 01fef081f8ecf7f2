#pragma once
#include <string>
#include <vector>

#include "attribution/AttributionTexts.h"
#include "attribution/Manifest.h"

namespace kolvi::attribution {

// The credit of local translation models in list order: one paragraph for
// those under CC BY 4.0, then one line for each other model, separated by
// blank lines; the empty string for no models.
std::string translation_block(attribution_texts::Language language, const std::vector<Manifest>& manifests);

}  // namespace kolvi::attribution
