#include "ffi/CString.h"
#include "kolvi_core.h"
#include "phrase_presets/PhrasePresetIdentifier.h"

using namespace kolvi;

extern "C" char* kolvi_phrase_preset_identifier(const char* request) {
  return ffi::answer_request(request, phrase_presets::identifier);
}
