#include "ffi/CString.h"
#include "kolvi_core.h"
#include "term_preset_editing/TermPresetEditing.h"

using namespace kolvi;

extern "C" char* kolvi_term_preset_editing_permission(const char* request) {
  return ffi::answer_request(request, term_preset_editing::permission);
}

extern "C" char* kolvi_term_preset_editing_new_identifier(const char* request) {
  return ffi::answer_request(request, term_preset_editing::new_identifier);
}

extern "C" char* kolvi_term_preset_editing_heard_text(const char* request) {
  return ffi::answer_request(request, term_preset_editing::heard_text);
}

extern "C" char* kolvi_term_preset_editing_ordered_choices(const char* request) {
  return ffi::answer_request(request, term_preset_editing::ordered_choices);
}
