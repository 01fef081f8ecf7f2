#include "ffi/CString.h"
#include "kolvi_core.h"
#include "menu/MenuRoles.h"

using namespace kolvi;

extern "C" char* kolvi_menu_roles(const char* request) { return ffi::answer_request(request, menu::roles); }

extern "C" char* kolvi_menu_lists(void) { return ffi::answer_constant(menu::lists); }
