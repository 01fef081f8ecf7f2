#include "ffi/CString.h"
#include "kolvi_core.h"
#include "space_voice/VoiceSubmitRules.h"

using namespace kolvi;

extern "C" char* kolvi_space_voice_submit_rules(void) { return ffi::answer_constant(space_voice::submit_rules); }
