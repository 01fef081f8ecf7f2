#include "ffi/CString.h"
#include "kolvi_core.h"
#include "phrase_lines/PhraseLines.h"

using namespace kolvi;

extern "C" char* kolvi_phrase_lines_blocks(const char* request) {
  return ffi::answer_request(request, phrase_lines::blocks);
}

extern "C" char* kolvi_phrase_lines_join(const char* request) { return ffi::answer_request(request, phrase_lines::join); }
