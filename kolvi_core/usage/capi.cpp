#include "ffi/CString.h"
#include "kolvi_core.h"
#include "usage/UsageRules.h"
#include "usage/WindowEvent.h"

using namespace kolvi;

extern "C" char* kolvi_usage_metric_add(const char* request) { return ffi::answer_request(request, usage::metric_add); }

extern "C" char* kolvi_usage_metric_event(const char* request) {
  return ffi::answer_request(request, usage::metric_event);
}

extern "C" char* kolvi_usage_bucket_add(const char* request) { return ffi::answer_request(request, usage::bucket_add); }

extern "C" char* kolvi_usage_bucket_event(const char* request) {
  return ffi::answer_request(request, usage::bucket_event);
}

extern "C" char* kolvi_usage_dictation_add(const char* request) {
  return ffi::answer_request(request, usage::dictation_add);
}

extern "C" char* kolvi_usage_integer(const char* request) { return ffi::answer_request(request, usage::integer); }

extern "C" char* kolvi_usage_limits(void) { return ffi::answer_constant(usage::limits); }

extern "C" char* kolvi_usage_keyboard_kinds(void) { return ffi::answer_constant(usage::keyboard_kinds); }

extern "C" char* kolvi_usage_mode_name(const char* request) { return ffi::answer_request(request, usage::mode_name); }

extern "C" char* kolvi_usage_mode_names(void) { return ffi::answer_constant(usage::mode_names); }

extern "C" char* kolvi_usage_window_event(const char* request) {
  return ffi::answer_request(request, usage::window_event);
}
