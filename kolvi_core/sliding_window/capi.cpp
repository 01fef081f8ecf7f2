#include "ffi/CString.h"
#include "kolvi_core.h"
#include "sliding_window/Confirmation.h"
#include "sliding_window/RollDecision.h"

using namespace kolvi;

extern "C" char* kolvi_sliding_window_confirm(const char* request) {
  return ffi::answer_request(request, sliding_window::confirm_request);
}

extern "C" char* kolvi_sliding_window_stable_rounds(void) {
  return ffi::answer_constant(sliding_window::stable_rounds);
}

extern "C" char* kolvi_sliding_window_roll(const char* request) {
  return ffi::answer_request(request, sliding_window::roll_request);
}
