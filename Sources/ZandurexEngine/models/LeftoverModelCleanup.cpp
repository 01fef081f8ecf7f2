#include "models/LeftoverModelCleanup.h"

#include <system_error>

namespace zandurex {

void LeftoverModelCleanup::removeLeftoverIfPresent(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::remove_all(folder / "gigaam-v3-ctc-punct", ignored);
}

}  // namespace zandurex
