#pragma once
// A loaded sherpa-onnx offline recogniser of a NeMo transducer or Canary
// model. Built once (the costly step), then immutable; each call blocks its
// thread and uses a stream of its own. Calls are not serialised here: the
// shared recogniser decodes one piece at a time.
#include <memory>
#include <span>
#include <string>

#include "onnx/SherpaDecoding.h"
#include "onnx/SherpaModelFiles.h"
#include "recognition/RecognizedAudio.h"
#include "sherpa/SherpaHandles.h"

namespace zandurex {

class SherpaEngine {
 public:
  // None when a model file fails the ONNX check (the library is then not
  // called) or the library creates no recogniser. `language` sets a Canary
  // model's source and target language and is ignored by a transducer.
  static std::shared_ptr<const SherpaEngine> open(const SherpaModelFiles& files, int threads,
                                                  const SherpaDecoding& decoding, const std::string& language);

  // See recognizeOffline.
  RecognizedAudio recognize(std::span<const float> samples) const;

 private:
  explicit SherpaEngine(sherpa::OfflineRecognizerHandle handle);

  sherpa::OfflineRecognizerHandle handle_;
};

}  // namespace zandurex
