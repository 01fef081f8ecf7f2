#pragma once

namespace zandurex {

// The dictation engine choice. `coreML` names the pinned transducer that the
// shared recogniser installs and loads (here through sherpa-onnx on the
// processor, since Core ML does not exist on this platform); `onnx` names the
// model the user put in the ONNX model folder.
enum class DictationEngine { coreML, onnx };

}  // namespace zandurex
