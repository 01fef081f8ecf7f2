#include "ffi/CString.h"
#include "kolvi_core.h"
#include "update_feed/FeedVerify.h"
#include "update_feed/Versions.h"

using namespace kolvi;

extern "C" char* kolvi_update_check(const char* request) {
  return ffi::answer_request(request, update_feed::update_check);
}

extern "C" char* kolvi_update_feed_verify(const char* request) {
  return ffi::answer_request(request, update_feed::verify);
}

extern "C" char* kolvi_semantic_version(const char* request) {
  return ffi::answer_request(request, update_feed::semantic_version);
}
