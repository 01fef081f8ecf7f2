#include "App/CoreStack.h"

#include "journal/Diagnostics.h"
#include "service/RecoveryJournalLine.h"

namespace zandurex {

CoreStack::CoreStack()
    : serviceHealth_(
          ServiceHealth::defaultClock(),
          [](const ServiceRecovery& recovery) { Diagnostics::journal().log(recoveryJournalLine(recovery)); }),
      systemEvents_(systemEventSource_, [](std::string line) { Diagnostics::journal().log(std::move(line)); }) {}

} // namespace zandurex
