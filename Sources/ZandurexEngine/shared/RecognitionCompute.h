#pragma once
// Where recognition runs, readable from any thread. On this platform the
// pinned transducer always runs on the processor (there is no Neural Engine
// to move to), so the place is `cpu`, or `onnx` while the ONNX engine is the
// selected dictation engine.
#include <optional>
#include <string_view>

#include "concurrency/KolviMutex.h"

namespace zandurex {

enum class RecognitionCompute { neuralEngine, cpu, onnx };

std::string_view rawValue(RecognitionCompute compute);
// Exactly one of "neuralEngine", "cpu", "onnx" (letter case counts), else none.
std::optional<RecognitionCompute> recognitionComputeFrom(std::string_view raw);

// Thread-safe: every member takes the box's lock.
class RecognitionComputeMirror {
 public:
  struct State {
    bool processor = false;  // the loaded transducer runs on the processor only
    bool onnx = false;       // the ONNX engine is selected
  };

  explicit RecognitionComputeMirror(State initial) : state_(initial) {}

  RecognitionCompute current() const;
  void setOnnx(bool onnx);

 private:
  KolviMutex<State> state_;
};

}  // namespace zandurex
