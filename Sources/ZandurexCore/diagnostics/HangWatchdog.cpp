#include "diagnostics/HangWatchdog.h"

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include "concurrency/DetachedTask.h"

namespace zandurex {

namespace {

using namespace std::chrono_literals;

constexpr auto kSampleDuration = 3s;
constexpr auto kSamplerLimit = 15s;

std::tm localTime(double wallSeconds) {
  const auto whole = static_cast<time_t>(std::floor(wallSeconds));
  std::tm local{};
  localtime_r(&whole, &local);
  return local;
}

// Made (or tightened) for the owner only; false when that fails.
bool prepareFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  return ::chmod(folder.c_str(), 0700) == 0;
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename().string());
  }
  return names;
}

}  // namespace

bool HangWatchdog::runningUnderTestHost() { return std::getenv("ZANDUREX_TEST_HOST") != nullptr; }

HangWatchdog::HangWatchdog(Environment environment, HangWatchdogPolicy policy)
    : shared_(std::make_shared<Shared>(std::move(environment), policy)) {}

HangWatchdog::~HangWatchdog() { stop(); }

void HangWatchdog::start() {
  if (shared_->environment.insideTestHost) return;
  std::stop_source stopTicking;
  const bool started = shared_->marks.withLock([&](Marks& marks) {
    if (!marks.isStopped) return false;
    marks.isStopped = false;
    marks.lastMainAnswer = shared_->environment.now();
    marks.stopTicking = stopTicking;
    return true;
  });
  if (!started) return;
  startDetachedTask(stopTicking.get_token(),
                    [shared = shared_](std::stop_token stop) { run(shared, std::move(stop)); });
}

void HangWatchdog::stop() {
  shared_->marks.withLock([](Marks& marks) {
    marks.isStopped = true;
    if (marks.stopTicking) marks.stopTicking->request_stop();  // ends the pause between ticks
    marks.stopTicking.reset();
  });
}

void HangWatchdog::run(const std::shared_ptr<Shared>& shared, std::stop_token stop) {
  const Environment& environment = shared->environment;
  for (;;) {
    const double now = environment.now();
    struct Copy {
      bool stopped;
      Marks marks;
    };
    const Copy copy = shared->marks.withLock([&](Marks& marks) {
      if (marks.isStopped) return Copy{true, {}};
      // Posted under the lock, so that no ping is posted after stop().
      environment.mainQueue.post([shared] {
        shared->marks.withLock([&](Marks& answered) { answered.lastMainAnswer = shared->environment.now(); });
      });
      Copy before{false, marks};
      marks.previousTick = now;
      return before;
    });
    if (copy.stopped) return;
    if (shared->policy.shouldSample(now, copy.marks.lastMainAnswer, copy.marks.lastSample, copy.marks.previousTick)) {
      takeSample(*shared, now, copy.marks.lastMainAnswer);
    }
    const auto tick = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::duration<double>(shared->policy.tickInterval));
    if (!environment.sleep(tick, stop)) return;
  }
}

void HangWatchdog::takeSample(Shared& shared, double at, double lastAnswer) {
  const Environment& environment = shared.environment;
  const std::string name = HangWatchdogPolicy::fileName(localTime(environment.wallNow()));
  if (!prepareFolder(environment.hangsFolder)) return;
  // A sampler that wrote nothing is no sample: nothing is counted or named.
  if (!environment.sampler->sample(::getpid(), kSampleDuration, environment.hangsFolder / name, kSamplerLimit)) return;
  shared.marks.withLock([&](Marks& marks) { marks.lastSample = environment.now(); });
  for (const auto& old : shared.policy.filesToDelete(namesIn(environment.hangsFolder))) {
    std::error_code ignored;
    std::filesystem::remove(environment.hangsFolder / old, ignored);
  }
  const auto silentSeconds = static_cast<long long>(std::trunc(at - lastAnswer));
  environment.journal("зависание главного потока: " + std::to_string(silentSeconds) + " с без ответа, стек в " + name);
}

}  // namespace zandurex
