#include "service/RecoveryJournalLine.h"

#include <cstdio>

namespace zandurex {

std::string recoveryJournalLine(const ServiceRecovery& recovery) {
  char seconds[64];
  std::snprintf(seconds, sizeof seconds, "%.0f с", recovery.downtime());
  return "сторож: " + std::string(rawValue(recovery.service)) + " ожила через " + seconds + " после первого отказа";
}

}  // namespace zandurex
