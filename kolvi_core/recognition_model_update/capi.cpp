#include "ffi/CString.h"
#include "kolvi_core.h"
#include "recognition_model_update/UpdatePrompt.h"

using namespace kolvi;

extern "C" char* kolvi_model_update_decision(const char* request) {
  return ffi::answer_request(request, recognition_model_update::decision);
}

extern "C" char* kolvi_model_update_answer(const char* request) {
  return ffi::answer_request(request, recognition_model_update::answer);
}
