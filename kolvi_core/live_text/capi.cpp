#include "ffi/CString.h"
#include "kolvi_core.h"
#include "live_text/ConfirmedLength.h"

using namespace kolvi;

extern "C" char* kolvi_live_text_confirmed_length(const char* request) {
  return ffi::answer_request(request, live_text::confirmed_length);
}
