#include "process/PosixProcessRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "concurrency/CancellationError.h"

extern char** environ;

namespace zandurex {

namespace {

class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

ProcessOutcome outcomeOf(int status) {
  if (WIFEXITED(status)) return {ProcessOutcome::Ending::exited, WEXITSTATUS(status)};
  return {ProcessOutcome::Ending::signalled, WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

void killAndReap(pid_t child) {
  ::kill(child, SIGKILL);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

ProcessOutcome PosixProcessRunner::run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                       std::chrono::seconds limit, std::stop_token stop) {
  if (stop.stop_requested()) throw CancellationError();
  SpawnActions actions;
  posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, program.c_str(), actions.get(), nullptr, argv.data(), environ);
  if (spawned != 0) throw std::system_error(spawned, std::generic_category(), "posix_spawn " + program.string());

  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    const pid_t ended = ::waitpid(child, &status, WNOHANG);
    if (ended == child) return outcomeOf(status);
    if (ended < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "waitpid");
    if (stop.stop_requested()) {
      killAndReap(child);
      throw CancellationError();
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      killAndReap(child);
      return {ProcessOutcome::Ending::timedOut, 0};
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace zandurex
