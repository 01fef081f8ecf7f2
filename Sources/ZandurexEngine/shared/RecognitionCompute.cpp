#include "shared/RecognitionCompute.h"

namespace zandurex {

std::string_view rawValue(RecognitionCompute compute) {
  switch (compute) {
    case RecognitionCompute::neuralEngine:
      return "neuralEngine";
    case RecognitionCompute::cpu:
      return "cpu";
    case RecognitionCompute::onnx:
      return "onnx";
  }
  return "cpu";
}

std::optional<RecognitionCompute> recognitionComputeFrom(std::string_view raw) {
  for (const RecognitionCompute compute :
       {RecognitionCompute::neuralEngine, RecognitionCompute::cpu, RecognitionCompute::onnx}) {
    if (rawValue(compute) == raw) return compute;
  }
  return std::nullopt;
}

RecognitionCompute RecognitionComputeMirror::current() const {
  return state_.withLock([](const State& state) {
    if (state.onnx) return RecognitionCompute::onnx;
    return state.processor ? RecognitionCompute::cpu : RecognitionCompute::neuralEngine;
  });
}

void RecognitionComputeMirror::setOnnx(bool onnx) {
  state_.withLock([&](State& state) { state.onnx = onnx; });
}

}  // namespace zandurex
