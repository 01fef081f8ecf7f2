#include "models/PinnedAudioModels.h"

#include <string>

namespace zandurex {

namespace {

const std::string kHub(PinnedModelManifest::hubBase);

PinnedModelManifest makeParakeet() {
  PinnedModelManifest manifest;
  manifest.id = "parakeet";
  manifest.repository = "csukuangfj/sherpa-onnx-nemo-parakeet-tdt-0.6b-v3-int8";
  manifest.revision = "2bda32ec70b097a55adaa07d9a7173915b43cc78";
  manifest.cacheFolder = "Models";
  manifest.modelDirectory = "parakeet-tdt-0.6b-v3";
  manifest.license = "CC-BY-4.0";
  manifest.originalURL = kHub + "/nvidia/parakeet-tdt-0.6b-v3";
  manifest.convertedURL = kHub + "/" + manifest.repository + "/tree/" + manifest.revision;
  manifest.files = {
      {"encoder.int8.onnx", 652184281, "acfc2b4456377e15d04f0243af540b7fe7c992f8d898d751cf134c3a55fd2247"},
      {"decoder.int8.onnx", 11845275, "179e50c43d1a9de79c8a24149a2f9bac6eb5981823f2a2ed88d655b24248db4e"},
      {"joiner.int8.onnx", 6355277, "3164c13fc2821009440d20fcb5fdc78bff28b4db2f8d0f0b329101719c0948b3"},
      {"tokens.txt", 93939, "d58544679ea4bc6ac563d1f545eb7d474bd6cfa467f0a6e2c1dc1c7d37e3c35d"},
  };
  return manifest;
}

PinnedModelManifest makeSilero() {
  PinnedModelManifest manifest;
  manifest.id = "silero";
  manifest.repository = "snakers4/silero-vad";
  manifest.revision = "6478567951ae5c9979ad7b234185b5515f4be7a1";  // tag v5.1.2
  manifest.cacheFolder = "Models";
  manifest.modelDirectory = "silero-vad";
  manifest.license = "MIT";
  manifest.originalURL = "https://github.com/snakers4/silero-vad";
  manifest.convertedURL = "https://github.com/snakers4/silero-vad/tree/" + manifest.revision;
  manifest.downloadBase =
      "https://raw.githubusercontent.com/snakers4/silero-vad/" + manifest.revision + "/src/silero_vad/data/";
  manifest.files = {
      {"silero_vad.onnx", 2327524, "2623a2953f6ff3d2c1e61740c6cdb7168133479b267dfef114a4a3cc5bdd788f"},
  };
  return manifest;
}

}  // namespace

const PinnedModelManifest& PinnedAudioModels::parakeet() {
  static const PinnedModelManifest manifest = makeParakeet();
  return manifest;
}

const PinnedModelManifest& PinnedAudioModels::silero() {
  static const PinnedModelManifest manifest = makeSilero();
  return manifest;
}

}  // namespace zandurex
