#pragma once
// Runs each test load in the model checker executable (ModelCheckProgram) as
// a child process and waits for it; a child that dies or exits with an
// unexpected status refuses the model. Stateless between calls; any thread.
#include <filesystem>

#include "models/ModelLoadCheck.h"

namespace zandurex {

class ChildProcessModelCheck : public ModelLoadCheck {
 public:
  explicit ChildProcessModelCheck(std::filesystem::path checker);

  // Blocks while the child loads the model (seconds for a large one).
  void verify(const ModelLoadRequest& request) const override;

 private:
  std::filesystem::path checker_;
};

}  // namespace zandurex
