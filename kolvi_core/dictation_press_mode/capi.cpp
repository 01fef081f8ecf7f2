#include "dictation_press_mode/PressMode.h"
#include "ffi/CString.h"
#include "kolvi_core.h"

using namespace kolvi;

extern "C" char* kolvi_dictation_press_mode(const char* request) {
  return ffi::answer_request(request, dictation_press_mode::press_mode);
}

extern "C" char* kolvi_dictation_hold_poll(const char* request) {
  return ffi::answer_request(request, dictation_press_mode::hold_poll);
}

extern "C" char* kolvi_dictation_press_constants(void) {
  return ffi::answer_constant(dictation_press_mode::press_constants);
}
