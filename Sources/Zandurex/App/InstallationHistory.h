#pragma once

#include <filesystem>

namespace zandurex {

// Whether an earlier installation left data, which decides first-run
// behaviour. Any thread.
struct InstallationHistory {
  // True when the defaults file holds at least one entry; otherwise true
  // exactly when something exists at the support folder's path.
  static bool hasExistingData(const std::filesystem::path& defaultsFile,
                              const std::filesystem::path& applicationSupportFolder);
};

}  // namespace zandurex
