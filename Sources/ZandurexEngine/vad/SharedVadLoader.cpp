#include "vad/SharedVadLoader.h"

#include "concurrency/CancellationError.h"
#include "models/ModelStore.h"
#include "vad/StreamingVoiceActivityDetector.h"

namespace zandurex {

SharedVadLoader::SharedVadLoader(PinnedModelManifest manifest, Install install, Load load,
                                 std::function<bool(const PinnedModelManifest&)> isInstalled, Uninstall uninstall)
    : manifest_(std::move(manifest)),
      isInstalled_(std::move(isInstalled)),
      uninstall_(std::move(uninstall)),
      preparation_([this, install = std::move(install), load = std::move(load)](const ProgressCallback& progress,
                                                                                std::stop_token stop) {
        const std::filesystem::path folder = install(manifest_, progress, stop);
        if (stop.stop_requested()) throw CancellationError();
        return load(folder);
      }) {}

std::unique_ptr<SharedVadLoader> SharedVadLoader::standard(const ModelStore& store, PinnedModelManifest sileroManifest) {
  const std::string modelFile = sileroManifest.files.empty() ? std::string() : sileroManifest.files.front().path;
  return std::make_unique<SharedVadLoader>(
      std::move(sileroManifest),
      [&store](const PinnedModelManifest& model, const ProgressCallback& progress, std::stop_token stop) {
        return store.install(model, progress, std::move(stop), ModelStore::Lock::none);
      },
      [modelFile](const std::filesystem::path& folder) -> Detector {
        const std::filesystem::path file = folder / modelFile;
        Detector detector = StreamingVoiceActivityDetector::open(file);
        if (!detector) throw ModelNotOpened(file);
        return detector;
      },
      [&store](const PinnedModelManifest& model) { return store.installedFolder(model).has_value(); },
      [&store](const PinnedModelManifest& model) { store.uninstall(model); });
}

bool SharedVadLoader::isDownloaded() const {
  if (preparation_.isPrepared()) return true;
  try {
    return isInstalled_(manifest_);
  } catch (...) {
    return false;
  }
}

void SharedVadLoader::removeModel() {
  preparation_.reset();
  uninstall_(manifest_);
}

SharedVadLoader::Detector SharedVadLoader::loaded(const ProgressCallback& progress) {
  return preparation_.prepare(progress);
}

}  // namespace zandurex
