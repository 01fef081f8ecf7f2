#include "ffi/CString.h"
#include "kolvi_core.h"
#include "layout_fix/convert/Convert.h"
#include "layout_fix/key_classes/KeyClasses.h"
#include "layout_fix/partner_layout/PartnerLayout.h"

using namespace kolvi;
using namespace kolvi::layout_fix;

extern "C" char* kolvi_layout_fix_convert(const char* request) {
  return ffi::answer_request(request, convert::convert);
}

extern "C" char* kolvi_layout_fix_partner_layout(const char* request) {
  return ffi::answer_request(request, partner_layout::partner_layout);
}

extern "C" char* kolvi_layout_fix_key_classes(const char* request) {
  return ffi::answer_request(request, key_classes);
}
