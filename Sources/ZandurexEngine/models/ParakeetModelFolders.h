#pragma once

#include <filesystem>
#include <vector>

#include "models/PinnedModelManifest.h"

namespace zandurex {

// The transducer folders a family covers: the pinned transducer's one folder,
// or every visible entry of "ModelsRegistry".
enum class ParakeetFolderFamily { pinnedModel, registryRevisions };

// Housekeeping of transducer folders once another revision is in place. Only
// real folders (no symbolic links) with a "parakeet" receipt, inside
// "Models" or "ModelsRegistry" (never those roots themselves) and other than
// the kept manifest's folder are ever listed or deleted. Calling thread, no lock.
class ParakeetModelFolders {
 public:
  ParakeetModelFolders() = delete;

  static std::vector<std::filesystem::path> removable(ParakeetFolderFamily family, const PinnedModelManifest& keeping,
                                                      const std::filesystem::path& cacheRoot);
  // The folders actually deleted; one that cannot be deleted is passed over.
  static std::vector<std::filesystem::path> remove(ParakeetFolderFamily family, const PinnedModelManifest& keeping,
                                                   const std::filesystem::path& cacheRoot);
};

}  // namespace zandurex
