#include "ffi/CString.h"
#include "kolvi_core.h"
#include "layout_fix/sentence/Sentence.h"

using namespace kolvi;

extern "C" char* kolvi_layout_fix_sentence(const char* request) {
  return ffi::answer_request(request, layout_fix::sentence::sentence);
}
