#include "models/ChildProcessModelCheck.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "models/ModelCheckProgram.h"

extern char** environ;

namespace zandurex {
namespace {

constexpr std::size_t kKeptErrorBytes = 2048;

// The last line the child wrote to its error stream, for the failure text.
std::string lastLine(std::string output) {
  while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
  const std::size_t newline = output.rfind('\n');
  return newline == std::string::npos ? output : output.substr(newline + 1);
}

struct Pipe {
  int read = -1;
  int write = -1;
  ~Pipe() {
    if (read >= 0) ::close(read);
    if (write >= 0) ::close(write);
  }
};

}  // namespace

ChildProcessModelCheck::ChildProcessModelCheck(std::filesystem::path checker) : checker_(std::move(checker)) {}

void ChildProcessModelCheck::verify(const ModelLoadRequest& request) const {
  std::vector<std::string> arguments{checker_.string()};
  arguments.insert(arguments.end(), request.arguments.begin(), request.arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  Pipe errors;
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw ModelCheckFailure(request.subject, std::strerror(errno));
  errors.read = ends[0];
  errors.write = ends[1];

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, errors.write, STDERR_FILENO);
  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, checker_.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    throw ModelCheckFailure(request.subject, "проверка не запустилась (" + std::string(std::strerror(spawned)) + ")");
  }
  ::close(errors.write);
  errors.write = -1;

  std::string output;
  char buffer[512];
  for (;;) {
    const ssize_t n = ::read(errors.read, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    output.append(buffer, static_cast<std::size_t>(n));
    if (output.size() > kKeptErrorBytes) output.erase(0, output.size() - kKeptErrorBytes);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw ModelCheckFailure(request.subject, std::strerror(errno));
  }

  if (WIFEXITED(status) &&
      (WEXITSTATUS(status) == ModelCheckProgram::kLoaded || WEXITSTATUS(status) == ModelCheckProgram::kRefused)) {
    return;
  }
  std::string reason = WIFSIGNALED(status) ? "сигнал " + std::to_string(WTERMSIG(status))
                                           : "код выхода " + std::to_string(WEXITSTATUS(status));
  if (const std::string said = lastLine(std::move(output)); !said.empty()) reason += ", " + said;
  throw ModelCheckFailure(request.subject, reason);
}

}  // namespace zandurex
