#include "ffi/CString.h"
#include "kolvi_core.h"
#include "recognition_failure/RecognitionFailure.h"

using namespace kolvi;

extern "C" char* kolvi_recognition_failure(const char* request) {
  return ffi::answer_request(request, recognition_failure::message);
}

extern "C" char* kolvi_recognition_failure_reasons(void) { return ffi::answer_constant(recognition_failure::reasons); }
