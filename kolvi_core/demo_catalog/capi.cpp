#include "demo_catalog/DemoCatalog.h"
#include "demo_catalog/DemoNeighbor.h"
#include "demo_catalog/DemoSearch.h"
#include "ffi/CString.h"
#include "kolvi_core.h"

using namespace kolvi;

extern "C" char* kolvi_demo_catalog(void) { return ffi::answer_constant(demo_catalog::catalog); }

extern "C" char* kolvi_demo_search(const char* request) {
  return ffi::answer_request(request, demo_catalog::search);
}

extern "C" char* kolvi_demo_neighbor(const char* request) {
  return ffi::answer_request(request, demo_catalog::neighbor);
}
