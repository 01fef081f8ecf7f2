#pragma once
// Installs the speaker-diarisation models and makes a new diariser for each
// speaker-labelling run. sherpa-onnx's diarisation needs two models: a
// pyannote segmentation model (the diarisation manifest) and the
// speaker-embedding model; the loader installs and answers for both.
//
// Threading: any thread; prepare and makeDiarizer block. Concurrent prepares
// share one installation job.
#include <filesystem>
#include <functional>
#include <memory>

#include "models/PinnedModelManifest.h"
#include "shared/SharedPreparation.h"
#include "speaker/SpeakerDiarizer.h"

namespace zandurex {

class ModelStore;

class SpeakerDiarizerLoader {
 public:
  // `segmentationManifest` and `embeddingManifest` answer pinned manifests
  // whose first file is the model (the second validates the speaker-model
  // manifest, throwing its failure). The store outlives the loader.
  SpeakerDiarizerLoader(const ModelStore& store, std::function<PinnedModelManifest()> segmentationManifest,
                        std::function<PinnedModelManifest()> embeddingManifest);

  // Whether both models are installed; never throws.
  bool isDownloaded() const;

  // Installs what is missing and answers the segmentation model's folder; a
  // success is kept. Throws the install's errors.
  std::filesystem::path prepare(const ProgressCallback& progress = {});

  // Cancels and forgets the installation job.
  void cancelPreparation() { installation_.reset(); }

  // Forgets the installation and deletes both installed models. Throws a
  // manifest's validation failure or the store's errors.
  void removeModel();

  // A new diariser over the installed models; never installs. Throws
  // SpeakerModelError: modelNotInstalled, or modelNotOpened when sherpa-onnx
  // opens no diarisation on the files.
  std::unique_ptr<SpeakerDiarizer> makeDiarizer() const;

 private:
  std::optional<std::filesystem::path> installedFile(const std::function<PinnedModelManifest()>& manifest) const;

  const ModelStore& store_;
  const std::function<PinnedModelManifest()> segmentationManifest_;
  const std::function<PinnedModelManifest()> embeddingManifest_;
  SharedPreparation<std::filesystem::path> installation_;
};

}  // namespace zandurex
