#pragma once

#include "RecognitionResourceRow.h"
#include "settings/UserDefaults.h"

namespace zandurex {

// The preparation window's opening time, kept across launches in the
// defaults; a missing or non-integer value reads as 0 (unknown). The
// defaults must outlive the memory.
OpeningMemory defaultsOpeningMemory(UserDefaults& defaults);

}  // namespace zandurex
