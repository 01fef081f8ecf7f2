#include "ffi/CString.h"
#include "kolvi_core.h"
#include "sentence_locator/SentenceLocator.h"

using namespace kolvi;

extern "C" char* kolvi_sentence_at(const char* request) {
  return ffi::answer_request(request, sentence_locator::sentence_at);
}
