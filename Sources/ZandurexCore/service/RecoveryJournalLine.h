#pragma once

#include <string>

#include "service/ServiceHealth.h"

namespace zandurex {

// "сторож: <service> ожила через <seconds> с после первого отказа", the
// journal line of the shared health record's recoveries.
std::string recoveryJournalLine(const ServiceRecovery& recovery);

}  // namespace zandurex
