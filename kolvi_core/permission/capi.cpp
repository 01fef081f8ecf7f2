#include "ffi/CString.h"
#include "kolvi_core.h"
#include "permission/PermissionRules.h"

using namespace kolvi;

extern "C" char* kolvi_permission_action_constants(void) { return ffi::answer_constant(permission::constants); }

extern "C" char* kolvi_permission_action(const char* request) {
  return ffi::answer_request(request, permission::action);
}

extern "C" char* kolvi_permission_row_state(const char* request) {
  return ffi::answer_request(request, permission::row_state);
}
