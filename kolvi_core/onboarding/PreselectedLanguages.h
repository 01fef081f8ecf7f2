#pragma once
#include "json/Json.h"

namespace kolvi::onboarding {

// {"systemLanguageCode"} → a bare array: the system language then "en" when
// it is a known translation language other than English, else just "en".
Json preselected_languages(const Json& request);

}  // namespace kolvi::onboarding
