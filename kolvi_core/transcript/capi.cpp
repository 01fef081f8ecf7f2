#include "ffi/CString.h"
#include "kolvi_core.h"
#include "transcript/DictationLine.h"

using namespace kolvi;

extern "C" char* kolvi_dictation_line_decode(const char* request) {
  return ffi::answer_request(request, transcript::decode_dictation_line);
}
