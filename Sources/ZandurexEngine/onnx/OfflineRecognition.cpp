#include "onnx/OfflineRecognition.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "onnx/OfflineDecodeOutput.h"
#include "onnx/SherpaRecognizerError.h"
#include "sherpa/SherpaHandles.h"

namespace zandurex {

namespace {

// The encoders' strided convolutions throw (a C++ exception through the C
// API) on input of a few feature frames; shorter audio is padded with
// trailing silence up to this length, which leaves the words where they are.
constexpr std::size_t kShortestDecodedSamples = kRecognitionSampleRate / 2;

}  // namespace

RecognizedAudio recognizeOffline(const SherpaOnnxOfflineRecognizer* recognizer, std::span<const float> samples) {
  if (samples.empty()) return {};
  if (samples.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
    throw std::length_error("more samples than sherpa-onnx takes in one call");
  }
  std::vector<float> padded;
  std::span<const float> decoded = samples;
  if (samples.size() < kShortestDecodedSamples) {
    padded.assign(samples.begin(), samples.end());
    padded.resize(kShortestDecodedSamples, 0.0f);
    decoded = padded;
  }
  const sherpa::OfflineStreamHandle stream(SherpaOnnxCreateOfflineStream(recognizer));
  if (!stream) throw SherpaRecognizerError::recognizerNotCreated();
  SherpaOnnxAcceptWaveformOffline(stream.get(), kRecognitionSampleRate, decoded.data(),
                                  static_cast<int32_t>(decoded.size()));
  SherpaOnnxDecodeOfflineStream(recognizer, stream.get());
  OfflineDecodeOutput output;
  {
    const sherpa::OfflineResultHandle result(SherpaOnnxGetOfflineStreamResult(stream.get()));
    if (!result) return {};
    output = OfflineDecodeOutput::copiedFrom(*result);
  }
  return recognizedAudio(output, static_cast<double>(samples.size()) / kRecognitionSampleRate);
}

}  // namespace zandurex
