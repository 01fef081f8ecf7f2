#include "files/FileTimeStamp.h"

#include <ctime>

#include "concurrency/Clocks.h"

namespace zandurex {

std::string fileTimeStamp() {
  const auto now = static_cast<std::time_t>(Clocks::wallSeconds());
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace zandurex
