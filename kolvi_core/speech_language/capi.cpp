#include "ffi/CString.h"
#include "kolvi_core.h"
#include "speech_language/SpeechSegments.h"

using namespace kolvi;

extern "C" char* kolvi_speech_segments(const char* request) {
  return ffi::answer_request(request, speech_language::speech_segments);
}
