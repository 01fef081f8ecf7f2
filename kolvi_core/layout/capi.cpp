#include "ffi/CString.h"
#include "kolvi_core.h"
#include "layout/HudPlacement.h"

using namespace kolvi;

extern "C" char* kolvi_hud_origin(const char* request) { return ffi::answer_request(request, layout::hud_origin); }

extern "C" char* kolvi_hud_screen_index(const char* request) {
  return ffi::answer_request(request, layout::hud_screen_index);
}
