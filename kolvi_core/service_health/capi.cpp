#include "ffi/CString.h"
#include "kolvi_core.h"
#include "service_health/ServiceHealth.h"

using namespace kolvi;

extern "C" char* kolvi_service_health_constants(void) { return ffi::answer_constant(service_health::constants); }

extern "C" char* kolvi_service_health_permission(const char* request) {
  return ffi::answer_request(request, service_health::permission);
}

extern "C" char* kolvi_service_health_record(const char* request) {
  return ffi::answer_request(request, service_health::record);
}
