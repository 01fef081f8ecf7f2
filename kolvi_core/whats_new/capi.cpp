#include "ffi/CString.h"
#include "kolvi_core.h"
#include "whats_new/WhatsNewState.h"

using namespace kolvi;

extern "C" char* kolvi_whats_new_state(const char* request) {
  return ffi::answer_request(request, whats_new::state);
}
