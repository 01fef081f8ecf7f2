#pragma once
#include <string>

namespace zandurex {

// The current UTC time as 20261217T082426Z: sorts by time and is safe in a
// file name.
std::string fileTimeStamp();

}  // namespace zandurex
