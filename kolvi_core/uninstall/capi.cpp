#include "ffi/CString.h"
#include "kolvi_core.h"
#include "uninstall/Uninstall.h"

using namespace kolvi;

extern "C" char* kolvi_uninstall_kinds(void) { return ffi::answer_constant(uninstall::kinds); }

extern "C" char* kolvi_uninstall_action(const char* request) { return ffi::answer_request(request, uninstall::action); }
