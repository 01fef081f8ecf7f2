#include "dictation_settings/SettingsCodec.h"
#include "ffi/CString.h"
#include "kolvi_core.h"

using namespace kolvi;

extern "C" char* kolvi_dictation_settings_default(void) { return ffi::answer_constant(dictation_settings::settings_default); }

extern "C" char* kolvi_dictation_settings_decode(const char* request) {
  return ffi::answer_request(request, dictation_settings::decode);
}

extern "C" char* kolvi_dictation_settings_clamp(const char* request) {
  return ffi::answer_request(request, dictation_settings::clamp);
}

extern "C" char* kolvi_dictation_settings_encode(const char* request) {
  return ffi::answer_request(request, dictation_settings::encode);
}

extern "C" char* kolvi_dictation_settings_choices(void) { return ffi::answer_constant(dictation_settings::choices); }

extern "C" char* kolvi_first_run_defaults(void) { return ffi::answer_constant(dictation_settings::first_run_defaults); }
