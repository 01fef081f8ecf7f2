#include "ffi/CString.h"
#include "interface_language/InterfaceLanguage.h"
#include "kolvi_core.h"

using namespace kolvi;

extern "C" char* kolvi_interface_language(const char* request) {
  return ffi::answer_request(request, interface_language::pick);
}

extern "C" char* kolvi_interface_languages(void) { return ffi::answer_constant(interface_language::list); }
