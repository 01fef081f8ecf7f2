#include "credit_layout/CreditLayout.h"
#include "ffi/CString.h"
#include "kolvi_core.h"

using namespace kolvi;

extern "C" char* kolvi_credit_layout(const char* request) {
  return ffi::answer_request(request, credit_layout::layout);
}
