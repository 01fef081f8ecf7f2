#include "ffi/CString.h"
#include "kolvi_core.h"
#include "term_encoding/HotwordEncoding.h"

using namespace kolvi;

extern "C" char* kolvi_term_hotwords_encode(const char* request) {
  return ffi::answer_request(request, term_encoding::encode_hotwords);
}
