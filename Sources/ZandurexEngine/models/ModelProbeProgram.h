#pragma once
// The body of the model probe (zandurex-model-probe), which ModelLoadCheck
// runs as a child process: it opens the model its arguments describe (a
// ModelLoadRequest) the way this application does, and runs a recogniser
// once over a moment of silence. If the library ends the process on the way,
// only the probe dies.
//
//   transducer ENCODER DECODER JOINER TOKENS THREADS METHOD HOTWORDS SCORE LANGUAGE
//   canary ENCODER DECODER TOKENS THREADS METHOD HOTWORDS SCORE LANGUAGE
//   whisper ENCODER DECODER TOKENS THREADS
//   vad MODEL
//   speaker MODEL
#include <span>
#include <string>

namespace zandurex {

class ModelProbeProgram {
 public:
  ModelProbeProgram() = delete;

  static constexpr int kLoaded = 0;
  static constexpr int kRefused = 2;  // the library declined the model without ending the process
  static constexpr int kUsage = 64;   // arguments that are no request

  static int run(std::span<const std::string> arguments);
};

}  // namespace zandurex
