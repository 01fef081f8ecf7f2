#include "capture_level/CaptureLevel.h"
#include "ffi/CString.h"
#include "kolvi_core.h"

using namespace kolvi;

extern "C" char* kolvi_audio_level(const char* request) {
  return ffi::answer_request(request, capture_level::audio_level);
}

extern "C" char* kolvi_audio_level_constants(void) { return ffi::answer_constant(capture_level::audio_level_constants); }

extern "C" char* kolvi_capture_tail_is_speaking(const char* request) {
  return ffi::answer_request(request, capture_level::capture_tail_is_speaking);
}

extern "C" char* kolvi_capture_tail_constants(void) {
  return ffi::answer_constant(capture_level::capture_tail_constants);
}

extern "C" char* kolvi_quiet_mic_check(const char* request) {
  return ffi::answer_request(request, capture_level::quiet_mic_check);
}

extern "C" char* kolvi_quiet_mic_constants(void) { return ffi::answer_constant(capture_level::quiet_mic_constants); }

extern "C" char* kolvi_input_gain(void) { return ffi::answer_constant(capture_level::input_gain); }
