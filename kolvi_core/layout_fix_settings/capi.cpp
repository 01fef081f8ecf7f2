#include "ffi/CString.h"
#include "kolvi_core.h"
#include "layout_fix_settings/SettingsCodec.h"
#include "layout_fix_settings/Timings.h"

using namespace kolvi;

extern "C" char* kolvi_layout_fix_settings_default(const char* request) {
  return ffi::answer_request(request, layout_fix_settings::settings_default);
}

extern "C" char* kolvi_layout_fix_settings_decode(const char* request) {
  return ffi::answer_request(request, layout_fix_settings::settings_decode);
}

extern "C" char* kolvi_layout_fix_settings_clamp(const char* request) {
  return ffi::answer_request(request, layout_fix_settings::settings_clamp);
}

extern "C" char* kolvi_layout_fix_settings_encode(const char* request) {
  return ffi::answer_request(request, layout_fix_settings::settings_encode);
}

extern "C" char* kolvi_layout_fix_never_word_trim(const char* request) {
  return ffi::answer_request(request, layout_fix_settings::never_word_trim);
}

extern "C" char* kolvi_layout_fix_timings(const char* request) {
  return ffi::answer_request(request, [](const Json&) { return layout_fix_settings::timings(); });
}
