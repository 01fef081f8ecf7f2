#include "downloads/DownloadEta.h"
#include "downloads/DownloadState.h"
#include "downloads/Resources.h"
#include "ffi/CString.h"
#include "kolvi_core.h"

using namespace kolvi;

extern "C" char* kolvi_downloads_constants(void) { return ffi::answer_constant(downloads::constants); }

extern "C" char* kolvi_download_resource_kind(const char* request) {
  return ffi::answer_request(request, downloads::resource_kind);
}

extern "C" char* kolvi_download_state_active(const char* request) {
  return ffi::answer_request(request, downloads::state_active);
}

extern "C" char* kolvi_download_state_offers_retry(const char* request) {
  return ffi::answer_request(request, downloads::state_offers_retry);
}

extern "C" char* kolvi_download_eta(const char* request) { return ffi::answer_request(request, downloads::eta); }

extern "C" char* kolvi_downloads_worth_checking(const char* request) {
  return ffi::answer_request(request, downloads::worth_checking);
}
