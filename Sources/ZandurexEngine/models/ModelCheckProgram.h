#pragma once
// The body of the model checker executable, which a ModelLoadCheck runs as a
// child process: it opens the model described by its arguments (a
// ModelLoadRequest) and recognises a moment of silence with it. If the
// library ends the process on the way, only the checker dies.
#include <span>
#include <string>

namespace zandurex {

class ModelCheckProgram {
 public:
  ModelCheckProgram() = delete;

  static constexpr int kLoaded = 0;
  static constexpr int kUsage = 2;    // arguments that are no request
  static constexpr int kRefused = 3;  // the library declined the model without ending the process

  static int run(std::span<const std::string> arguments);
};

}  // namespace zandurex
