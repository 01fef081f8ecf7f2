#include "brand_footer/FooterTagline.h"
#include "ffi/CString.h"
#include "kolvi_core.h"

using namespace kolvi;

extern "C" char* kolvi_brand_footer_tagline(const char* request) {
  return ffi::answer_request(request, brand_footer::tagline);
}
