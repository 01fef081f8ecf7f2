#include "ffi/CString.h"
#include "hotkey_bindings/BindingsCodec.h"
#include "hotkey_bindings/Conflicts.h"
#include "hotkey_bindings/SystemDefaults.h"
#include "kolvi_core.h"

using namespace kolvi;

// Two request texts: the rule reads both itself and refuses by throwing.
extern "C" char* kolvi_hotkey_bindings_decode(const char* stored, const char* legacy) {
  return ffi::answer_constant([&] { return hotkey_bindings::decode_texts(stored, legacy); });
}

extern "C" char* kolvi_hotkey_bindings_encode(const char* bindings) {
  return ffi::answer_request(bindings, hotkey_bindings::encode);
}

extern "C" char* kolvi_hotkey_bindings_defaults(void) { return ffi::answer_constant(hotkey_bindings::defaults); }

extern "C" char* kolvi_hotkey_bindings_choices(const char* request) {
  return ffi::answer_request(request, hotkey_bindings::choices);
}

extern "C" char* kolvi_hotkey_bindings_hover_modifiers(const char* key) {
  return ffi::answer_request(key, hotkey_bindings::hover_modifiers);
}

extern "C" char* kolvi_hotkey_defaults(const char* request) {
  return ffi::answer_request(request, hotkey_bindings::system_defaults);
}

extern "C" char* kolvi_hotkey_bindings_conflicts(const char* request) {
  return ffi::answer_request(request, hotkey_bindings::conflicts);
}
