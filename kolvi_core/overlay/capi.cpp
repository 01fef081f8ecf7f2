#include "ffi/CString.h"
#include "kolvi_core.h"
#include "overlay/OverlayPresentation.h"

using namespace kolvi;

extern "C" char* kolvi_overlay_surfaces(void) { return ffi::answer_constant(overlay::surfaces); }

extern "C" char* kolvi_overlay_presentations(const char* request) {
  return ffi::answer_request(request, overlay::presentations);
}
