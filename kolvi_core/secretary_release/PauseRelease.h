#pragma once
// Secretary mode inserts each spoken piece while recording goes on. At a
// pause, the words spoken before it may be inserted even though the window has
// not confirmed them yet; later calls must neither repeat nor lose them.
#include "json/Json.h"

namespace kolvi::secretary_release {

Json pause_release(const Json& request);

}  // namespace kolvi::secretary_release
