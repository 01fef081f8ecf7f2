#pragma once
// The credits of the neural models in use, as Markdown paragraphs.
#include "json/Json.h"

namespace kolvi::attribution {

// Every credit of the models in use, as an array of paragraphs: recognition,
// then translation, then local language models.
Json all_credits(const Json& request);

// The credit of the request's translation manifests, exactly as given.
Json translation(const Json& request);

// The credit of the request's one local language-model manifest.
Json intelligence(const Json& request);

}  // namespace kolvi::attribution
