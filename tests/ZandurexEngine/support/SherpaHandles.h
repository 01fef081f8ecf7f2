#pragma once
// Owning handles for the sherpa-onnx objects the tests create: each pointer is
// wrapped with its destroy call the moment it is returned.
#include <memory>

#include "sherpa/SherpaOnnxOfflineApi.h"
#include "sherpa/SherpaOnnxSpeakerApi.h"

namespace zandurex::test {

template <auto destroy>
struct SherpaDestroy {
  template <typename T>
  void operator()(T* handle) const {
    destroy(handle);
  }
};

template <typename T, auto destroy>
using SherpaHandle = std::unique_ptr<const T, SherpaDestroy<destroy>>;

using VadHandle = SherpaHandle<SherpaOnnxVoiceActivityDetector, SherpaOnnxDestroyVoiceActivityDetector>;
using SpeechSegmentHandle = SherpaHandle<SherpaOnnxSpeechSegment, SherpaOnnxDestroySpeechSegment>;
using OfflineRecognizerHandle =
    SherpaHandle<SherpaOnnxOfflineRecognizer, SherpaOnnxDestroyOfflineRecognizer>;
using OfflineStreamHandle = SherpaHandle<SherpaOnnxOfflineStream, SherpaOnnxDestroyOfflineStream>;
using OfflineResultHandle =
    SherpaHandle<SherpaOnnxOfflineRecognizerResult, SherpaOnnxDestroyOfflineRecognizerResult>;
using WaveHandle = SherpaHandle<SherpaOnnxWave, SherpaOnnxFreeWave>;
using SpeakerExtractorHandle =
    SherpaHandle<SherpaOnnxSpeakerEmbeddingExtractor, SherpaOnnxDestroySpeakerEmbeddingExtractor>;
using OnlineStreamHandle = SherpaHandle<SherpaOnnxOnlineStream, SherpaOnnxDestroyOnlineStream>;
using EmbeddingHandle = SherpaHandle<float, SherpaOnnxSpeakerEmbeddingExtractorDestroyEmbedding>;

}  // namespace zandurex::test
