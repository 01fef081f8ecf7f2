#include "dictation_insertion/InsertionRules.h"
#include "ffi/CString.h"
#include "kolvi_core.h"

using namespace kolvi;

extern "C" char* kolvi_dictation_insertion(const char* request) {
  return ffi::answer_request(request, dictation_insertion::insertion);
}

extern "C" char* kolvi_paste_confirmation(void) { return ffi::answer_constant(dictation_insertion::paste_confirmation); }

extern "C" char* kolvi_end_insert_selection(const char* request) {
  return ffi::answer_request(request, dictation_insertion::end_insert_selection);
}

extern "C" char* kolvi_first_dictation_hint(const char* request) {
  return ffi::answer_request(request, dictation_insertion::first_dictation_hint);
}

extern "C" char* kolvi_dictation_microphone(const char* request) {
  return ffi::answer_request(request, dictation_insertion::dictation_microphone);
}
