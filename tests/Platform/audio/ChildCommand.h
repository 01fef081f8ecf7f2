#pragma once
// Runs the sound server's command-line tools from the tests.
#include <sys/types.h>

#include <string>
#include <vector>

namespace zandurex::test {

// A child process; interrupted (SIGINT) and reaped when it goes out of scope.
class ChildCommand {
 public:
  explicit ChildCommand(std::vector<std::string> arguments);
  ~ChildCommand();
  ChildCommand(const ChildCommand&) = delete;
  ChildCommand& operator=(const ChildCommand&) = delete;

  // Waits for the exit; answers the exit status (-1 when killed).
  int wait();

 private:
  pid_t pid_ = -1;
};

// Runs to the end; answers the exit status and, through output, its stdout.
int runCommand(const std::vector<std::string>& arguments, std::string* output = nullptr);

}  // namespace zandurex::test
