#pragma once
// Our declarations of sherpa-onnx's speaker-embedding extractor, pinned to
// release 1.13.4 like SherpaOnnxCApi.h. Audio reaches the extractor through an
// online (streaming) feature stream, so the three stream calls it needs are
// declared here too.
#include "sherpa/SherpaOnnxCApi.h"

extern "C" {

struct SherpaOnnxSpeakerEmbeddingExtractorConfig {
  const char* model;
  int32_t num_threads;
  int32_t debug;
  const char* provider;
};

struct SherpaOnnxSpeakerEmbeddingExtractor;
struct SherpaOnnxOnlineStream;

// Null on a config error. Free with SherpaOnnxDestroySpeakerEmbeddingExtractor.
const SherpaOnnxSpeakerEmbeddingExtractor* SherpaOnnxCreateSpeakerEmbeddingExtractor(
    const SherpaOnnxSpeakerEmbeddingExtractorConfig* config);
void SherpaOnnxDestroySpeakerEmbeddingExtractor(const SherpaOnnxSpeakerEmbeddingExtractor* extractor);
int32_t SherpaOnnxSpeakerEmbeddingExtractorDim(const SherpaOnnxSpeakerEmbeddingExtractor* extractor);

// Free the stream with SherpaOnnxDestroyOnlineStream.
const SherpaOnnxOnlineStream* SherpaOnnxSpeakerEmbeddingExtractorCreateStream(
    const SherpaOnnxSpeakerEmbeddingExtractor* extractor);
void SherpaOnnxOnlineStreamAcceptWaveform(const SherpaOnnxOnlineStream* stream, int32_t sample_rate,
                                          const float* samples, int32_t n);
void SherpaOnnxOnlineStreamInputFinished(const SherpaOnnxOnlineStream* stream);
void SherpaOnnxDestroyOnlineStream(const SherpaOnnxOnlineStream* stream);

// 1 once the stream holds feature frames not yet embedded.
int32_t SherpaOnnxSpeakerEmbeddingExtractorIsReady(const SherpaOnnxSpeakerEmbeddingExtractor* extractor,
                                                   const SherpaOnnxOnlineStream* stream);
// Dim() floats; only when IsReady. Free with ...ExtractorDestroyEmbedding.
const float* SherpaOnnxSpeakerEmbeddingExtractorComputeEmbedding(
    const SherpaOnnxSpeakerEmbeddingExtractor* extractor, const SherpaOnnxOnlineStream* stream);
void SherpaOnnxSpeakerEmbeddingExtractorDestroyEmbedding(const float* embedding);

}  // extern "C"

static_assert(sizeof(SherpaOnnxSpeakerEmbeddingExtractorConfig) == 24);
static_assert(offsetof(SherpaOnnxSpeakerEmbeddingExtractorConfig, model) == 0);
static_assert(offsetof(SherpaOnnxSpeakerEmbeddingExtractorConfig, num_threads) == 8);
static_assert(offsetof(SherpaOnnxSpeakerEmbeddingExtractorConfig, debug) == 12);
static_assert(offsetof(SherpaOnnxSpeakerEmbeddingExtractorConfig, provider) == 16);
