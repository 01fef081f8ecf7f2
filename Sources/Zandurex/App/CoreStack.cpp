#include "App/CoreStack.h"

#include "diagnostics/Diagnostics.h"
#include "service/RecoveryJournalLine.h"

namespace zandurex {

CoreStack::CoreStack()
    : serviceHealth_(
          ServiceHealth::defaultClock(),
          [](const ServiceRecovery& recovery) { Diagnostics::journal().log(recoveryJournalLine(recovery)); }),
      systemEvents_(systemEventSource_) {}

} // namespace zandurex
