#pragma once

#include <filesystem>

namespace zandurex {

// Deletes the recognition model folder that earlier versions installed and
// nothing uses any more ("gigaam-v3-ctc-punct"), once at start.
class LeftoverModelCleanup {
 public:
  LeftoverModelCleanup() = delete;

  // Never throws; a folder that cannot be deleted is tried again next start.
  static void removeLeftoverIfPresent(const std::filesystem::path& folder);
};

}  // namespace zandurex
