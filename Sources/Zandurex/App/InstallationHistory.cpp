#include "App/InstallationHistory.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace zandurex {

bool InstallationHistory::hasExistingData(const std::filesystem::path& defaultsFile,
                                          const std::filesystem::path& applicationSupportFolder) {
  if (std::ifstream in{defaultsFile}) {
    const auto defaults = nlohmann::json::parse(in, nullptr, false);
    if (defaults.is_object() && !defaults.empty()) return true;
  }
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(applicationSupportFolder, error));
}

}  // namespace zandurex
