#pragma once

#include "hunt/HuntState.h"

namespace zandurex {

// The bug-hunt side of the window stack. Its client, consent test and
// account join the hunter state once the bug-hunt service is built; until
// then the state never has a hunter. Main thread.
struct HuntStack {
  HuntState state;
};

}  // namespace zandurex
