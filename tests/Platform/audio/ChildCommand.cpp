#include "Platform/audio/ChildCommand.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace zandurex::test {

namespace {

pid_t spawn(const std::vector<std::string>& arguments, int outputPipe) {
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outputPipe >= 0) posix_spawn_file_actions_adddup2(&actions, outputPipe, STDOUT_FILENO);
  pid_t pid = -1;
  const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot run " + arguments[0]);
  return pid;
}

int exitStatus(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ChildCommand::ChildCommand(std::vector<std::string> arguments) : pid_(spawn(arguments, -1)) {}

ChildCommand::~ChildCommand() {
  if (pid_ < 0) return;
  kill(pid_, SIGINT);
  exitStatus(pid_);
}

int ChildCommand::wait() {
  const int status = exitStatus(pid_);
  pid_ = -1;
  return status;
}

int runCommand(const std::vector<std::string>& arguments, std::string* output) {
  int pipeEnds[2] = {-1, -1};
  if (output != nullptr && pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  const pid_t pid = spawn(arguments, pipeEnds[1]);
  if (output != nullptr) {
    close(pipeEnds[1]);
    char buffer[4096];
    ssize_t count;
    while ((count = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
      output->append(buffer, static_cast<std::size_t>(count));
    }
    close(pipeEnds[0]);
  }
  return exitStatus(pid);
}

}  // namespace zandurex::test
