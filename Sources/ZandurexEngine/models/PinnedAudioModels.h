#pragma once

#include "models/PinnedModelManifest.h"

namespace zandurex {

// The speech models built into the application, each pinned to published
// files whose sizes and SHA-256 digests are those of the files as published
// at the pinned revision. Models without such public digests (the CTC
// vocabulary model and the diarisation model) have no manifest here.
class PinnedAudioModels {
 public:
  PinnedAudioModels() = delete;

  // The int8 Parakeet TDT 0.6B v3 transducer converted for sherpa-onnx.
  static const PinnedModelManifest& parakeet();
  // Silero VAD v5 (release v5.1.2) from its own repository.
  static const PinnedModelManifest& silero();
};

}  // namespace zandurex
