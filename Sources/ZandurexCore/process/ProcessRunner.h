#pragma once

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

namespace zandurex {

// How a child process ended.
struct ProcessOutcome {
  enum class Ending { exited, signalled, timedOut };
  Ending ending = Ending::exited;
  int code = 0;  // the exit status, or the signal number

  bool succeeded() const { return ending == Ending::exited && code == 0; }
};

// Runs a program as a child process and waits for its end, for work that may
// end the process that does it (a library that exits on bad input).
class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;

  // Blocks the calling thread. A child still running after `limit` is killed
  // (timedOut); a stop request kills it too and throws CancellationError.
  // Throws std::system_error when the child cannot be started.
  virtual ProcessOutcome run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                             std::chrono::seconds limit, std::stop_token stop) = 0;
};

}  // namespace zandurex
