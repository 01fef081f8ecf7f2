#include "shared/ParakeetRecognizer.h"

#include <vector>

#include "models/ModelStore.h"
#include "models/PinnedSnapshots.h"
#include "recognition/AudioFileReader.h"

namespace zandurex {

ParakeetRecognizer::ParakeetRecognizer(Install install, Load load, std::function<PinnedModelManifest()> manifestSource)
    : install_(std::move(install)), load_(std::move(load)), manifestSource_(std::move(manifestSource)) {}

ParakeetRecognizer ParakeetRecognizer::standard(const ModelStore& store, const ModelLoadCheck& check,
                                                std::function<PinnedModelManifest()> manifestSource) {
  return ParakeetRecognizer(
      [&store](const PinnedModelManifest& model, const ProgressCallback& progress, std::stop_token stop) {
        return PinnedSnapshots::install(store, model, progress, std::move(stop));
      },
      [&check](const std::filesystem::path& folder) { return PinnedSnapshots::load(folder, check); },
      std::move(manifestSource));
}

RecognizedAudio ParakeetRecognizer::transcribeFile(const std::filesystem::path& file) const {
  const std::vector<float> samples = AudioFileReader::readSamples(file);
  const std::filesystem::path folder = install_(manifestSource_(), {}, {});
  return load_(folder).recognize(samples);
}

}  // namespace zandurex
