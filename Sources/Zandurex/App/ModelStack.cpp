#include "App/ModelStack.h"

#include <algorithm>
#include <stdexcept>

#include "app/AppIdentity.h"
#include "downloads/DownloadDriverFactory.h"
#include "files/FlockFileLock.h"
#include "models/LeftoverModelCleanup.h"
#include "models/ModelCacheReadiness.h"
#include "models/OnnxDictationModel.h"
#include "models/PinnedAudioModels.h"
#include "speaker/SpeakerModelLoader.h"

namespace zandurex {

namespace {

// The speaker models are pinned by manifests the core does not offer yet, so
// a preparation fails cleanly instead of installing unchecked files.
PinnedModelManifest speakerManifestUnavailable() {
  throw UnavailableModelOwner::Unavailable();
}

// Folders of earlier versions go before anything else is built.
std::filesystem::path removingLeftovers(std::filesystem::path cacheRoot) {
  LeftoverModelCleanup::removeLeftoverIfPresent(AppIdentity::applicationSupportFolder(AppIdentity::bundleIdentifier) /
                                                "models");
  SpeakerModelLoader::removeLegacyCampPlusSnapshot(cacheRoot);
  return cacheRoot;
}

}  // namespace

ModelStack::ModelStack(ServiceHealth& health, UserDefaults& defaults)
    : loadCheck_(runner_, ModelLoadCheck::besideThisProgram()),
      downloader_(removingLeftovers(ModelCacheReadiness::defaultCacheRoot()) / ".partials", http_),
      installer_(
          ModelCacheReadiness::defaultCacheRoot(),
          [this](const std::string& url, std::stop_token stop, const ProgressCallback& progress) {
            return downloader_.download(url, std::move(stop), progress);
          },
          PinnedModelInstaller::renameReplace, PinnedModelInstaller::removeFolder,
          [this](const PinnedModelManifest& manifest, const std::filesystem::path& folder, std::stop_token stop) {
            loadCheck_(manifest, folder, std::move(stop));
          }),
      downloadLock_(ModelCacheReadiness::defaultCacheRoot(), &FlockFileLock::open),
      store_(installer_, downloadLock_),
      guard_(health),
      updateStorage_(defaults),
      updates_(updateStorage_),
      registry_(ParakeetRegistry::defaultConfiguration(http_)),
      choice_(registry_, updates_),
      recognizer_(SharedRecognizer::standardDependencies(
          store_, loadCheck_, guard_, OnnxDictationModel::defaultDirectory(),
          [this] { return choice_.manifestToPrepare(); }, [this] { return choice_.manifestToCheck(); })),
      vad_(SharedVadLoader::standard(store_, PinnedAudioModels::silero())),
      speaker_(store_, &speakerManifestUnavailable, &speakerManifestUnavailable),
      recognizerOwner_(BlockingModelOwner::of(recognizer_)),
      vadOwner_(BlockingModelOwner::of(*vad_)),
      speakerOwner_(BlockingModelOwner::of(speaker_)) {}

std::vector<DownloadResource> ModelStack::downloadResources() {
  std::vector<DownloadResource> resources = DownloadResource::builtIn();
  for (const auto& resource : DownloadResource::recognitionResources())
    if (std::find(resources.begin(), resources.end(), resource) == resources.end()) resources.push_back(resource);
  return resources;
}

DownloadDriverTable ModelStack::downloadDrivers() {
  return DownloadDriverFactory::make({*recognizerOwner_, ctcOwner_, *vadOwner_, *speakerOwner_});
}

}  // namespace zandurex
