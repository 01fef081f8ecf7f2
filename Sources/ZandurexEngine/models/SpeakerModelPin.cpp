#include "models/SpeakerModelPin.h"

namespace zandurex {

PinnedModelManifest pinnedSpeakerModel(const SpeakerModelManifest& speaker) {
  PinnedModelManifest manifest;
  manifest.id = speaker.id;
  manifest.repository = speaker.repository;
  manifest.revision = speaker.revision;
  manifest.cacheFolder = speaker.cacheFolder;
  manifest.modelDirectory = speaker.modelDirectory;
  manifest.license = speaker.license;
  manifest.originalURL = speaker.originalURL;
  manifest.convertedURL = speaker.convertedURL;
  manifest.downloadBase = speaker.downloadBase;
  for (const auto& file : speaker.files) manifest.files.push_back({file.path, file.bytes, file.sha256});
  return manifest;
}

}  // namespace zandurex
