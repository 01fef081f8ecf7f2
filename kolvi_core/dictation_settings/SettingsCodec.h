#pragma once
// The dictation settings operations: factory defaults, decoding what the
// application stored, clamping what the user changed, the form to store, and
// the choices of the settings screen.
#include "json/Json.h"

namespace kolvi::dictation_settings {

Json settings_default();
Json decode(const Json& request);
Json clamp(const Json& request);
Json encode(const Json& request);
Json choices();
Json first_run_defaults();

}  // namespace kolvi::dictation_settings
