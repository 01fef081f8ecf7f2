#include "speaker/SpeakerDiarizerLoader.h"

#include <cstring>

#include "concurrency/CancellationError.h"
#include "models/ModelStore.h"
#include "models/ONNXFileCheck.h"
#include "models/PinnedSnapshots.h"
#include "sherpa/SherpaOnnxDiarizationApi.h"
#include "speaker/SpeakerModelError.h"

namespace zandurex {
namespace {

// Turns farther apart than this cosine distance belong to different speakers.
constexpr float kClusteringThreshold = 0.5f;
constexpr float kShortestTurnSeconds = 0.3f;
constexpr float kShortestGapSeconds = 0.5f;

}  // namespace

SpeakerDiarizerLoader::SpeakerDiarizerLoader(const ModelStore& store,
                                             std::function<PinnedModelManifest()> segmentationManifest,
                                             std::function<PinnedModelManifest()> embeddingManifest)
    : store_(store),
      segmentationManifest_(std::move(segmentationManifest)),
      embeddingManifest_(std::move(embeddingManifest)),
      installation_([this](const ProgressCallback& progress, std::stop_token stop) {
        const PinnedModelManifest embedding = embeddingManifest_();
        const PinnedModelManifest segmentation = segmentationManifest_();
        PinnedSnapshots::install(store_, embedding, {}, stop);
        if (stop.stop_requested()) throw CancellationError();
        return PinnedSnapshots::install(store_, segmentation, progress, stop);
      }) {}

std::optional<std::filesystem::path> SpeakerDiarizerLoader::installedFile(
    const std::function<PinnedModelManifest()>& manifest) const {
  try {
    const PinnedModelManifest model = manifest();
    const std::optional<std::filesystem::path> folder = store_.installedFolder(model);
    if (!folder || model.files.empty()) return std::nullopt;
    return *folder / model.files.front().path;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool SpeakerDiarizerLoader::isDownloaded() const {
  return installedFile(segmentationManifest_) && installedFile(embeddingManifest_);
}

std::filesystem::path SpeakerDiarizerLoader::prepare(const ProgressCallback& progress) {
  return installation_.prepare(progress);
}

void SpeakerDiarizerLoader::removeModel() {
  installation_.reset();
  store_.uninstall(segmentationManifest_());
  store_.uninstall(embeddingManifest_());
}

std::unique_ptr<SpeakerDiarizer> SpeakerDiarizerLoader::makeDiarizer() const {
  const std::optional<std::filesystem::path> segmentation = installedFile(segmentationManifest_);
  const std::optional<std::filesystem::path> embedding = installedFile(embeddingManifest_);
  if (!segmentation || !embedding) throw SpeakerModelError::modelNotInstalled();
  if (!ONNXFileCheck::looksLikeONNX(*segmentation) || !ONNXFileCheck::looksLikeONNX(*embedding)) {
    throw SpeakerModelError::modelNotOpened();
  }

  const std::string segmentationPath = segmentation->string();
  const std::string embeddingPath = embedding->string();
  SherpaOnnxOfflineSpeakerDiarizationConfig config;
  std::memset(&config, 0, sizeof config);
  config.segmentation.pyannote.model = segmentationPath.c_str();
  config.segmentation.num_threads = 1;
  config.segmentation.provider = "cpu";
  config.embedding.model = embeddingPath.c_str();
  config.embedding.num_threads = 1;
  config.embedding.provider = "cpu";
  config.clustering.num_clusters = -1;  // the number of speakers is not known
  config.clustering.threshold = kClusteringThreshold;
  config.min_duration_on = kShortestTurnSeconds;
  config.min_duration_off = kShortestGapSeconds;
  const SherpaOnnxOfflineSpeakerDiarization* created = SherpaOnnxCreateOfflineSpeakerDiarization(&config);
  if (created == nullptr) throw SpeakerModelError::modelNotOpened();
  return std::make_unique<SpeakerDiarizer>(
      SpeakerDiarizer::Diarization(created, &SherpaOnnxDestroyOfflineSpeakerDiarization));
}

}  // namespace zandurex
