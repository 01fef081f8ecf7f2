#include "ffi/CString.h"
#include "kolvi_core.h"
#include "secretary_release/HistoryOutcome.h"
#include "secretary_release/PauseRelease.h"

using namespace kolvi;

extern "C" char* kolvi_secretary_pause_release(const char* request) {
  return ffi::answer_request(request, secretary_release::pause_release);
}

extern "C" char* kolvi_secretary_history_outcome(const char* request) {
  return ffi::answer_request(request, secretary_release::history_outcome);
}
