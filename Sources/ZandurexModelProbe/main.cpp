// zandurex-model-probe: test-loads one speech model in a process of its own,
// so that a model which makes sherpa-onnx end its process ends only this one.
// Run by ModelLoadCheck; its exit status is the verdict (ModelProbeProgram).
#include <cstdlib>
#include <string>
#include <vector>

#include "models/ModelProbeProgram.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // The status is all that counts: leave without tearing down the library's
  // process-wide state, whose teardown is no part of the verdict.
  std::_Exit(zandurex::ModelProbeProgram::run(arguments));
}
