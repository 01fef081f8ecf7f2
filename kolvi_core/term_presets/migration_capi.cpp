#include "ffi/CString.h"
#include "kolvi_core.h"
#include "term_presets/ReplacementMigration.h"

using namespace kolvi;

extern "C" char* kolvi_term_preset_migrate_replacements(const char* request) {
  return ffi::answer_request(request, term_presets::migrate_replacements);
}
