#include "ffi/CString.h"
#include "kolvi_core.h"
#include "shortcut_label/ShortcutLabel.h"

using namespace kolvi;

extern "C" char* kolvi_shortcut_label(const char* request) {
  return ffi::answer_request(request, shortcut_label::shortcut_label);
}

extern "C" char* kolvi_shortcut_parts(void) { return ffi::answer_constant(shortcut_label::shortcut_parts); }

extern "C" char* kolvi_key_systems(void) { return ffi::answer_constant(shortcut_label::key_systems); }
