#include "audio_fade/FadeRules.h"
#include "ffi/CString.h"
#include "kolvi_core.h"

using namespace kolvi;

extern "C" char* kolvi_audio_attenuated_volume(const char* request) {
  return ffi::answer_request(request, audio_fade::attenuated_volume);
}

extern "C" char* kolvi_audio_fade_steps(const char* request) {
  return ffi::answer_request(request, audio_fade::fade_steps);
}
