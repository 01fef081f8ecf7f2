#pragma once

#include <atspi/atspi.h>

#include <cstdint>
#include <optional>
#include <string>

#include "accessibility/AtspiRef.h"

namespace zandurex {

// Reads of the accessibility tree of other applications. Blocking: on the
// accessibility queue (or bounded by the bus's time-out).

bool hasState(AtspiAccessible* accessible, AtspiStateType state);
AtspiRole roleOf(AtspiAccessible* accessible);
// Whether the two denote the same element of the same application (the bus
// may hand out two objects for one element). Never blocks.
bool sameElement(AtspiAccessible* one, AtspiAccessible* other);
// The process the element belongs to; none when the bus cannot tell.
std::optional<std::int32_t> processIdOf(AtspiAccessible* accessible);
// The number of children, at most 256: a bound on walks through trees of
// other applications.
int childCount(AtspiAccessible* parent);
// The child at the index; null when it cannot be read.
AtspiRef<AtspiAccessible> childAt(AtspiAccessible* parent, int index);
// One of the element's object attributes (the toolkit's "placeholder-text",
// a web element's "class"); none when it is not set or cannot be read.
std::optional<std::string> objectAttribute(AtspiAccessible* accessible, const char* name);
// Whether the element belongs to this process.
bool isOwnElement(AtspiAccessible* accessible);
// Another application that shows an active window; null when none does.
AtspiRef<AtspiAccessible> activeApplication();
// The application of the process on the bus (this one's too); null when it
// is not there.
AtspiRef<AtspiAccessible> applicationOfProcess(std::int32_t pid);
// The focused element inside the application's windows (only its active
// ones when asked), searched through what is showing; null when none is found.
AtspiRef<AtspiAccessible> focusedInside(AtspiAccessible* application, bool activeWindowsOnly);
// The focused element inside the active windows of other applications.
AtspiRef<AtspiAccessible> focusedByWalk();

}  // namespace zandurex
