#include "ffi/CString.h"
#include "kolvi_core.h"
#include "word_alternatives/Check.h"
#include "word_alternatives/Merge.h"

using namespace kolvi;

extern "C" char* kolvi_word_alternatives_merge(const char* request) {
  return ffi::answer_request(request, word_alternatives::merge);
}

extern "C" char* kolvi_word_alternatives_check(const char* request) {
  return ffi::answer_request(request, word_alternatives::check);
}
