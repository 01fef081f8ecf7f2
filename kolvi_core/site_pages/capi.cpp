#include "ffi/CString.h"
#include "kolvi_core.h"
#include "site_pages/SitePages.h"

using namespace kolvi;

extern "C" char* kolvi_site_pages(void) { return ffi::answer_constant(site_pages::names); }

extern "C" char* kolvi_site_page(const char* request) { return ffi::answer_request(request, site_pages::page); }
