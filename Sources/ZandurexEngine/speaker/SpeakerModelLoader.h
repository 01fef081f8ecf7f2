#pragma once
// Installs the speaker-embedding model from its manifest and opens the
// embedder on it. No component of the application makes one yet; it stands
// ready for a caller that wants voice vectors.
//
// Threading: any thread; prepare blocks (it installs), concurrent prepares
// share one installation job.
#include <filesystem>
#include <functional>
#include <memory>

#include "models/PinnedModelManifest.h"
#include "shared/SharedPreparation.h"
#include "speaker/SherpaSpeakerEmbedder.h"

namespace zandurex {

class ModelStore;

class SpeakerModelLoader {
 public:
  // `pinnedManifest` validates the speaker-model manifest (throwing its
  // validation failure) and answers its pinned form, whose only file is the
  // model. The store outlives the loader.
  SpeakerModelLoader(const ModelStore& store, std::function<PinnedModelManifest()> pinnedManifest,
                     int embeddingDimension);

  // False for a manifest that does not validate; never throws.
  bool isDownloaded() const;

  // The installed folder. Throws the validation failure before installing,
  // then the install's errors; a success is kept, so later calls answer at once.
  std::filesystem::path prepare(const ProgressCallback& progress = {});

  // Cancels and forgets the installation job, finished or not.
  void cancelPreparation() { installation_.reset(); }

  // An embedder on the installed model; never installs. Throws
  // SpeakerModelError (modelNotInstalled, modelNotOpened).
  std::unique_ptr<SherpaSpeakerEmbedder> load() const;

  // Deletes the folders of an older speaker model, "campplus-coreml" and
  // "campplus" in the cache root's "Models" folder; a folder that is missing
  // or cannot be deleted is passed over.
  static void removeLegacyCampPlusSnapshot(const std::filesystem::path& cacheRoot);

 private:
  std::optional<std::filesystem::path> installedModelFile() const;

  const ModelStore& store_;
  const std::function<PinnedModelManifest()> pinnedManifest_;
  const int embeddingDimension_;
  SharedPreparation<std::filesystem::path> installation_;
};

}  // namespace zandurex
