#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>

#include "concurrency/KolviMutex.h"
#include "concurrency/MainQueue.h"
#include "concurrency/Sleep.h"
#include "diagnostics/HangWatchdogPolicy.h"
#include "diagnostics/ProcessSampler.h"

namespace zandurex {

// Notices a main thread that stops answering for the policy's threshold and
// samples the process into a hang report in the "hangs" folder (owner only,
// the newest few kept), with one journal line per report. Runs on a task of
// its own, so it keeps working while the main thread is blocked; each tick
// posts one ping to the main queue. start and stop may be called from any
// thread; stop does not wait, and after it returns the watchdog posts
// nothing more.
class HangWatchdog {
 public:
  struct Environment {
    MainQueue& mainQueue;
    std::shared_ptr<ProcessSampler> sampler;
    std::filesystem::path hangsFolder;
    std::function<void(std::string)> journal;
    // A continuous clock for the intervals, the wall clock for report names.
    std::function<double()> now;
    std::function<double()> wallNow;
    SleepFunction sleep = continuousSleep;
    // The watchdog never runs inside a test host.
    bool insideTestHost = false;
  };

  explicit HangWatchdog(Environment environment, HangWatchdogPolicy policy = {});
  ~HangWatchdog();  // stops

  void start();
  void stop();

  // Whether the environment marks this process as run by a test runner.
  static bool runningUnderTestHost();

 private:
  struct Marks {
    double lastMainAnswer = 0;
    std::optional<double> lastSample;
    std::optional<double> previousTick;
    bool isStopped = true;
    std::optional<std::stop_source> stopTicking;
  };

  struct Shared {
    Shared(Environment environment, HangWatchdogPolicy policy) : environment(std::move(environment)), policy(policy) {}

    Environment environment;
    HangWatchdogPolicy policy;
    KolviMutex<Marks> marks;
  };

  static void run(const std::shared_ptr<Shared>& shared, std::stop_token stop);
  static void takeSample(Shared& shared, double at, double lastAnswer);

  std::shared_ptr<Shared> shared_;
};

}  // namespace zandurex
