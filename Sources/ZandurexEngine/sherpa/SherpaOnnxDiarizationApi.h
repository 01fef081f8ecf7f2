#pragma once
// Our declarations of sherpa-onnx's offline (whole-recording) speaker
// diarisation, pinned to release 1.13.4 like SherpaOnnxCApi.h: a pyannote
// segmentation model finds who speaks when, the speaker-embedding extractor
// (SherpaOnnxSpeakerApi.h) characterises each turn, and clustering names the
// speakers.
#include "sherpa/SherpaOnnxSpeakerApi.h"

extern "C" {

struct SherpaOnnxOfflineSpeakerSegmentationPyannoteModelConfig {
  const char* model;
};

struct SherpaOnnxOfflineSpeakerSegmentationModelConfig {
  SherpaOnnxOfflineSpeakerSegmentationPyannoteModelConfig pyannote;
  int32_t num_threads;
  int32_t debug;
  const char* provider;
};

// With num_clusters > 0 the threshold is not used.
struct SherpaOnnxFastClusteringConfig {
  int32_t num_clusters;
  float threshold;  // distance at which two turns are different speakers
};

struct SherpaOnnxOfflineSpeakerDiarizationConfig {
  SherpaOnnxOfflineSpeakerSegmentationModelConfig segmentation;
  SherpaOnnxSpeakerEmbeddingExtractorConfig embedding;
  SherpaOnnxFastClusteringConfig clustering;
  float min_duration_on;   // seconds; shorter turns are dropped
  float min_duration_off;  // seconds; shorter gaps are closed
};

// Seconds from the first sample; speaker is a cluster number from 0.
struct SherpaOnnxOfflineSpeakerDiarizationSegment {
  float start;
  float end;
  int32_t speaker;
};

struct SherpaOnnxOfflineSpeakerDiarization;
struct SherpaOnnxOfflineSpeakerDiarizationResult;

// Null on a config error. Free with SherpaOnnxDestroyOfflineSpeakerDiarization.
const SherpaOnnxOfflineSpeakerDiarization* SherpaOnnxCreateOfflineSpeakerDiarization(
    const SherpaOnnxOfflineSpeakerDiarizationConfig* config);
void SherpaOnnxDestroyOfflineSpeakerDiarization(const SherpaOnnxOfflineSpeakerDiarization* diarization);

// The whole recording in one call, mono floats in [-1, 1] at the sample rate
// above. Free the result with SherpaOnnxOfflineSpeakerDiarizationDestroyResult.
const SherpaOnnxOfflineSpeakerDiarizationResult* SherpaOnnxOfflineSpeakerDiarizationProcess(
    const SherpaOnnxOfflineSpeakerDiarization* diarization, const float* samples, int32_t n);
void SherpaOnnxOfflineSpeakerDiarizationDestroyResult(const SherpaOnnxOfflineSpeakerDiarizationResult* result);

int32_t SherpaOnnxOfflineSpeakerDiarizationResultGetNumSegments(
    const SherpaOnnxOfflineSpeakerDiarizationResult* result);
// NumSegments entries ordered by start; free with ...DiarizationDestroySegment.
const SherpaOnnxOfflineSpeakerDiarizationSegment* SherpaOnnxOfflineSpeakerDiarizationResultSortByStartTime(
    const SherpaOnnxOfflineSpeakerDiarizationResult* result);
void SherpaOnnxOfflineSpeakerDiarizationDestroySegment(const SherpaOnnxOfflineSpeakerDiarizationSegment* segments);

}  // extern "C"

static_assert(sizeof(SherpaOnnxOfflineSpeakerSegmentationPyannoteModelConfig) == 8);

static_assert(sizeof(SherpaOnnxOfflineSpeakerSegmentationModelConfig) == 24);
static_assert(offsetof(SherpaOnnxOfflineSpeakerSegmentationModelConfig, pyannote) == 0);
static_assert(offsetof(SherpaOnnxOfflineSpeakerSegmentationModelConfig, num_threads) == 8);
static_assert(offsetof(SherpaOnnxOfflineSpeakerSegmentationModelConfig, debug) == 12);
static_assert(offsetof(SherpaOnnxOfflineSpeakerSegmentationModelConfig, provider) == 16);

static_assert(sizeof(SherpaOnnxFastClusteringConfig) == 8);
static_assert(offsetof(SherpaOnnxFastClusteringConfig, num_clusters) == 0);
static_assert(offsetof(SherpaOnnxFastClusteringConfig, threshold) == 4);

static_assert(sizeof(SherpaOnnxOfflineSpeakerDiarizationConfig) == 64);
static_assert(offsetof(SherpaOnnxOfflineSpeakerDiarizationConfig, segmentation) == 0);
static_assert(offsetof(SherpaOnnxOfflineSpeakerDiarizationConfig, embedding) == 24);
static_assert(offsetof(SherpaOnnxOfflineSpeakerDiarizationConfig, clustering) == 48);
static_assert(offsetof(SherpaOnnxOfflineSpeakerDiarizationConfig, min_duration_on) == 56);
static_assert(offsetof(SherpaOnnxOfflineSpeakerDiarizationConfig, min_duration_off) == 60);

static_assert(sizeof(SherpaOnnxOfflineSpeakerDiarizationSegment) == 12);
static_assert(offsetof(SherpaOnnxOfflineSpeakerDiarizationSegment, start) == 0);
static_assert(offsetof(SherpaOnnxOfflineSpeakerDiarizationSegment, end) == 4);
static_assert(offsetof(SherpaOnnxOfflineSpeakerDiarizationSegment, speaker) == 8);
