#include "ffi/CString.h"
#include "kolvi_core.h"
#include "network_endpoints/Endpoints.h"

using namespace kolvi;

extern "C" char* kolvi_network_endpoint(const char* request) {
  return ffi::answer_request(request, network_endpoints::endpoint);
}

extern "C" char* kolvi_network_endpoints(void) { return ffi::answer_constant(network_endpoints::endpoints); }
