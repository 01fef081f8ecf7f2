#pragma once
// One whole-buffer recognition on a loaded sherpa-onnx offline recogniser:
// a new stream, the samples, one decode, the result read and freed. Blocks
// the calling thread; nothing is carried from one call to the next.
#include <span>

#include "recognition/RecognizedAudio.h"

struct SherpaOnnxOfflineRecognizer;

namespace zandurex {

inline constexpr int kRecognitionSampleRate = 16000;

// No samples give an empty RecognizedAudio without a decode, and so does a
// missing result. Throws SherpaRecognizerError::recognizerNotCreated when the
// library gives no stream, std::length_error for more samples than a 32-bit
// count holds.
RecognizedAudio recognizeOffline(const SherpaOnnxOfflineRecognizer* recognizer, std::span<const float> samples);

}  // namespace zandurex
