#include "elapsed/Elapsed.h"
#include "ffi/CString.h"
#include "kolvi_core.h"

using namespace kolvi;

extern "C" char* kolvi_elapsed_text(const char* request) { return ffi::answer_request(request, elapsed::text); }

extern "C" char* kolvi_elapsed_shapes(void) { return ffi::answer_constant(elapsed::shapes); }
