#pragma once
// Owning handles for the sherpa-onnx objects: each pointer is wrapped with
// its destroy call the moment the library returns it.
#include <memory>

#include "sherpa/SherpaOnnxOfflineApi.h"
#include "sherpa/SherpaOnnxSpeakerApi.h"

namespace zandurex::sherpa {

template <auto destroy>
struct Destroy {
  template <typename T>
  void operator()(T* handle) const {
    destroy(handle);
  }
};

template <typename T, auto destroy>
using Handle = std::unique_ptr<const T, Destroy<destroy>>;

using VadHandle = Handle<SherpaOnnxVoiceActivityDetector, SherpaOnnxDestroyVoiceActivityDetector>;
using SpeechSegmentHandle = Handle<SherpaOnnxSpeechSegment, SherpaOnnxDestroySpeechSegment>;
using OfflineRecognizerHandle = Handle<SherpaOnnxOfflineRecognizer, SherpaOnnxDestroyOfflineRecognizer>;
using OfflineStreamHandle = Handle<SherpaOnnxOfflineStream, SherpaOnnxDestroyOfflineStream>;
using OfflineResultHandle = Handle<SherpaOnnxOfflineRecognizerResult, SherpaOnnxDestroyOfflineRecognizerResult>;
using WaveHandle = Handle<SherpaOnnxWave, SherpaOnnxFreeWave>;
using SpeakerExtractorHandle =
    Handle<SherpaOnnxSpeakerEmbeddingExtractor, SherpaOnnxDestroySpeakerEmbeddingExtractor>;
using OnlineStreamHandle = Handle<SherpaOnnxOnlineStream, SherpaOnnxDestroyOnlineStream>;
using EmbeddingHandle = Handle<float, SherpaOnnxSpeakerEmbeddingExtractorDestroyEmbedding>;

}  // namespace zandurex::sherpa
