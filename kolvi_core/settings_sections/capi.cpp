#include "ffi/CString.h"
#include "kolvi_core.h"
#include "settings_sections/SettingsSections.h"

using namespace kolvi;

extern "C" char* kolvi_settings_sections(const char* request) {
  return ffi::answer_request(request, settings_sections::sections);
}

extern "C" char* kolvi_settings_section_for_stored(const char* request) {
  return ffi::answer_request(request, settings_sections::section_for_stored);
}
