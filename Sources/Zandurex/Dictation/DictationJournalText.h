#pragma once

#include <string>

namespace zandurex {

// A number as the dictation journal lines write it, through a printf format
// with one double ("%.2f"); seconds get the unit: "1.5 с".
std::string journalNumber(const char* format, double value);
inline std::string journalSeconds(double seconds) { return journalNumber("%.1f с", seconds); }

}  // namespace zandurex
