#pragma once

#include <filesystem>

#include "models/TransducerModelSet.h"

namespace zandurex {

class ModelLoadCheck;
class ParakeetRegistry;

// Loads the transducer that is already installed, without any download, for
// the developer's measurement runs of meeting capture.
class MeetingASRModelLoader {
 public:
  MeetingASRModelLoader() = delete;

  // The registry's installed manifest, else its known one (no network
  // either way), loaded from cacheRoot/cacheFolder/modelDirectory. A missing
  // or incomplete snapshot throws the loading error unchanged.
  static TransducerModelSet loadInstalled(ParakeetRegistry& registry, const std::filesystem::path& cacheRoot,
                                          const ModelLoadCheck& check);
};

}  // namespace zandurex
