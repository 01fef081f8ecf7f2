#include "speaker/SpeakerModelLoader.h"

#include <system_error>

#include "models/ModelStore.h"
#include "models/PinnedSnapshots.h"
#include "speaker/SpeakerModelError.h"

namespace zandurex {

SpeakerModelLoader::SpeakerModelLoader(const ModelStore& store, std::function<PinnedModelManifest()> pinnedManifest,
                                       int embeddingDimension)
    : store_(store),
      pinnedManifest_(std::move(pinnedManifest)),
      embeddingDimension_(embeddingDimension),
      installation_([this](const ProgressCallback& progress, std::stop_token stop) {
        return PinnedSnapshots::install(store_, pinnedManifest_(), progress, std::move(stop));
      }) {}

std::optional<std::filesystem::path> SpeakerModelLoader::installedModelFile() const {
  try {
    const PinnedModelManifest model = pinnedManifest_();
    const std::optional<std::filesystem::path> folder = store_.installedFolder(model);
    if (!folder || model.files.empty()) return std::nullopt;
    return *folder / model.files.front().path;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool SpeakerModelLoader::isDownloaded() const { return installedModelFile().has_value(); }

std::filesystem::path SpeakerModelLoader::prepare(const ProgressCallback& progress) {
  pinnedManifest_();
  return installation_.prepare(progress);
}

std::unique_ptr<SherpaSpeakerEmbedder> SpeakerModelLoader::load() const {
  const std::optional<std::filesystem::path> file = installedModelFile();
  if (!file) throw SpeakerModelError::modelNotInstalled();
  std::unique_ptr<SherpaSpeakerEmbedder> embedder = SherpaSpeakerEmbedder::open(*file, embeddingDimension_);
  if (!embedder) throw SpeakerModelError::modelNotOpened();
  return embedder;
}

void SpeakerModelLoader::removeLegacyCampPlusSnapshot(const std::filesystem::path& cacheRoot) {
  for (const char* legacy : {"campplus-coreml", "campplus"}) {
    std::error_code ignored;
    std::filesystem::remove_all(cacheRoot / "Models" / legacy, ignored);
  }
}

}  // namespace zandurex
