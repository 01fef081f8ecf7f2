#include "models/MeetingASRModelLoader.h"

#include "models/ParakeetRegistry.h"
#include "models/PinnedSnapshots.h"

namespace zandurex {

TransducerModelSet MeetingASRModelLoader::loadInstalled(ParakeetRegistry& registry,
                                                        const std::filesystem::path& cacheRoot,
                                                        const ModelLoadCheck& check) {
  const PinnedModelManifest manifest = registry.installedManifest().value_or(registry.knownManifest());
  const std::filesystem::path folder = cacheRoot / manifest.cacheFolder / manifest.modelDirectory;
  return {PinnedSnapshots::load(folder, check), manifest.revision};
}

}  // namespace zandurex
