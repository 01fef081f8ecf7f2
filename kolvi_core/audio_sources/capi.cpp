#include "audio_sources/SourceLists.h"
#include "ffi/CString.h"
#include "kolvi_core.h"

using namespace kolvi;

extern "C" char* kolvi_audio_source_list_applications(const char* request) {
  return ffi::answer_request(request, audio_sources::list_applications);
}

extern "C" char* kolvi_audio_source_list_microphones(const char* request) {
  return ffi::answer_request(request, audio_sources::list_microphones);
}

extern "C" char* kolvi_source_picker_rows(const char* request) {
  return ffi::answer_request(request, audio_sources::picker_rows);
}
