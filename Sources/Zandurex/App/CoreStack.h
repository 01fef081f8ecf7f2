#pragma once

#include "diagnostics/SystemEventTrail.h"
#include "service/ServiceHealth.h"
#include "events/LinuxSystemEvents.h"

namespace zandurex {

// The services that later stacks share, once per process: the health record
// every guarded service call uses and the system-event trail. Built on the
// main thread after the journal follows the report consent; the trail is
// started by the launch, not here.
class CoreStack {
public:
    CoreStack();

    ServiceHealth& serviceHealth() { return serviceHealth_; }
    SystemEventTrail& systemEvents() { return systemEvents_; }

private:
    ServiceHealth serviceHealth_;
    LinuxSystemEvents systemEventSource_; // before the trail, which uses it
    SystemEventTrail systemEvents_;
};

} // namespace zandurex
