#pragma once

#include "process/ProcessRunner.h"

namespace zandurex {

// ProcessRunner over posix_spawn and waitpid: the child inherits the
// environment and the standard error (its diagnostics reach the same log);
// its standard input and output are /dev/null.
class PosixProcessRunner final : public ProcessRunner {
 public:
  ProcessOutcome run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                     std::chrono::seconds limit, std::stop_token stop) override;
};

}  // namespace zandurex
