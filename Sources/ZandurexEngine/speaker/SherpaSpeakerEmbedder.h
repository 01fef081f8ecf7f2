#pragma once
// Computes one speaker embedding (a fixed-length vector characterising a
// voice) for a stretch of audio with a speaker-embedding ONNX model through
// sherpa-onnx. Not for concurrent calls: one embed at a time, each on a
// stream of its own.
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "sherpa/SherpaHandles.h"

namespace zandurex {

class SherpaSpeakerEmbedder {
 public:
  class Failure : public std::runtime_error {
   public:
    enum class Kind {
      streamNotCreated,     // sherpa-onnx gave no stream for the audio
      notReady,             // no audio, or too little for an embedding
      embeddingNotCreated,  // sherpa-onnx returned no embedding
    };
    explicit Failure(Kind kind);
    Kind kind() const { return kind_; }

   private:
    Kind kind_;
  };

  // None when the expected length is not positive, the file does not look
  // like an ONNX model, sherpa-onnx creates no extractor, or the extractor's
  // own dimension differs from the expected one.
  static std::unique_ptr<SherpaSpeakerEmbedder> open(const std::filesystem::path& modelPath, int expectedDimension);

  int dimension() const { return expectedDimension_; }

  // 16 kHz mono samples, embedded in one pass; exactly dimension() values.
  std::vector<float> embed(std::span<const float> samples) const;

 private:
  SherpaSpeakerEmbedder(sherpa::SpeakerExtractorHandle handle, int expectedDimension);

  sherpa::SpeakerExtractorHandle handle_;
  int expectedDimension_;
};

}  // namespace zandurex
