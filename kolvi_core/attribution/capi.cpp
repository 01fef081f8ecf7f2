#include "attribution/Attribution.h"
#include "ffi/CString.h"
#include "kolvi_core.h"

using namespace kolvi;

extern "C" char* kolvi_attribution_all_credits(const char* request) {
  return ffi::answer_request(request, attribution::all_credits);
}

extern "C" char* kolvi_attribution_translation(const char* request) {
  return ffi::answer_request(request, attribution::translation);
}

extern "C" char* kolvi_attribution_intelligence(const char* request) {
  return ffi::answer_request(request, attribution::intelligence);
}
