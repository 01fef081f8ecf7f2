#pragma once
// Our declarations of the part of sherpa-onnx's C API that the engine calls:
// version getters and the voice-activity detector. The prebuilt library ships
// without headers, so the layouts are written here and pinned to release 1.13.4
// (x86_64, LP64) by the static_asserts below: a library whose structs moved
// must fail the build, not read a path where it expects a float.
//
// Conventions of the library: zero a config before filling it (a zero or null
// field takes the library default); a create call returns null on a config
// error (a missing file), and every destroy call accepts null. Model-content
// errors end the process inside the library instead, so only load models that
// were checked beforehand.
#include <cstddef>
#include <cstdint>

extern "C" {

// Static strings owned by the library.
const char* SherpaOnnxGetVersionStr();
const char* SherpaOnnxGetGitSha1();

// Durations in seconds; window_size in samples (512 at 16 kHz).
struct SherpaOnnxSileroVadModelConfig {
  const char* model;
  float threshold;
  float min_silence_duration;
  float min_speech_duration;
  int32_t window_size;
  float max_speech_duration;
};

// Same fields for the TEN model; the library uses whichever model path is set.
struct SherpaOnnxTenVadModelConfig {
  const char* model;
  float threshold;
  float min_silence_duration;
  float min_speech_duration;
  int32_t window_size;
  float max_speech_duration;
};

struct SherpaOnnxVadModelConfig {
  SherpaOnnxSileroVadModelConfig silero_vad;
  int32_t sample_rate;
  int32_t num_threads;
  const char* provider;
  int32_t debug;  // non-zero prints the parsed config to stderr
  SherpaOnnxTenVadModelConfig ten_vad;
};

// A finished stretch of speech: `start` counts samples from the beginning of
// the stream (or the last reset); `samples` is a copy owned by the segment.
struct SherpaOnnxSpeechSegment {
  int32_t start;
  float* samples;
  int32_t n;
};

struct SherpaOnnxVoiceActivityDetector;

// Null on a config error. Free with SherpaOnnxDestroyVoiceActivityDetector.
const SherpaOnnxVoiceActivityDetector* SherpaOnnxCreateVoiceActivityDetector(
    const SherpaOnnxVadModelConfig* config, float buffer_size_in_seconds);
void SherpaOnnxDestroyVoiceActivityDetector(const SherpaOnnxVoiceActivityDetector* vad);

// Samples are mono floats in [-1, 1] at the configured rate.
void SherpaOnnxVoiceActivityDetectorAcceptWaveform(const SherpaOnnxVoiceActivityDetector* vad,
                                                   const float* samples, int32_t n);
// 1 while no finished segment is queued.
int32_t SherpaOnnxVoiceActivityDetectorEmpty(const SherpaOnnxVoiceActivityDetector* vad);
// 1 while the detector is inside speech.
int32_t SherpaOnnxVoiceActivityDetectorDetected(const SherpaOnnxVoiceActivityDetector* vad);
// Returns a copy of the oldest queued segment, or null when none is queued
// (free it with SherpaOnnxDestroySpeechSegment); Pop then drops it.
const SherpaOnnxSpeechSegment* SherpaOnnxVoiceActivityDetectorFront(
    const SherpaOnnxVoiceActivityDetector* vad);
void SherpaOnnxVoiceActivityDetectorPop(const SherpaOnnxVoiceActivityDetector* vad);
void SherpaOnnxDestroySpeechSegment(const SherpaOnnxSpeechSegment* segment);
// Clear drops the queued segments; Reset also forgets the stream position and
// the model state, for a new stream.
void SherpaOnnxVoiceActivityDetectorClear(const SherpaOnnxVoiceActivityDetector* vad);
void SherpaOnnxVoiceActivityDetectorReset(const SherpaOnnxVoiceActivityDetector* vad);
// Closes a segment still open at the end of the input.
void SherpaOnnxVoiceActivityDetectorFlush(const SherpaOnnxVoiceActivityDetector* vad);

}  // extern "C"

namespace zandurex::sherpa {

// The release whose layouts this header repeats; the library reports it from
// SherpaOnnxGetVersionStr.
inline constexpr char kApiVersion[] = "1.13.4";

}  // namespace zandurex::sherpa

static_assert(sizeof(SherpaOnnxSileroVadModelConfig) == 32);
static_assert(offsetof(SherpaOnnxSileroVadModelConfig, model) == 0);
static_assert(offsetof(SherpaOnnxSileroVadModelConfig, threshold) == 8);
static_assert(offsetof(SherpaOnnxSileroVadModelConfig, min_silence_duration) == 12);
static_assert(offsetof(SherpaOnnxSileroVadModelConfig, min_speech_duration) == 16);
static_assert(offsetof(SherpaOnnxSileroVadModelConfig, window_size) == 20);
static_assert(offsetof(SherpaOnnxSileroVadModelConfig, max_speech_duration) == 24);

static_assert(sizeof(SherpaOnnxTenVadModelConfig) == 32);
static_assert(offsetof(SherpaOnnxTenVadModelConfig, model) == 0);
static_assert(offsetof(SherpaOnnxTenVadModelConfig, threshold) == 8);
static_assert(offsetof(SherpaOnnxTenVadModelConfig, min_silence_duration) == 12);
static_assert(offsetof(SherpaOnnxTenVadModelConfig, min_speech_duration) == 16);
static_assert(offsetof(SherpaOnnxTenVadModelConfig, window_size) == 20);
static_assert(offsetof(SherpaOnnxTenVadModelConfig, max_speech_duration) == 24);

static_assert(sizeof(SherpaOnnxVadModelConfig) == 88);
static_assert(offsetof(SherpaOnnxVadModelConfig, silero_vad) == 0);
static_assert(offsetof(SherpaOnnxVadModelConfig, sample_rate) == 32);
static_assert(offsetof(SherpaOnnxVadModelConfig, num_threads) == 36);
static_assert(offsetof(SherpaOnnxVadModelConfig, provider) == 40);
static_assert(offsetof(SherpaOnnxVadModelConfig, debug) == 48);
static_assert(offsetof(SherpaOnnxVadModelConfig, ten_vad) == 56);

static_assert(sizeof(SherpaOnnxSpeechSegment) == 24);
static_assert(offsetof(SherpaOnnxSpeechSegment, start) == 0);
static_assert(offsetof(SherpaOnnxSpeechSegment, samples) == 8);
static_assert(offsetof(SherpaOnnxSpeechSegment, n) == 16);
