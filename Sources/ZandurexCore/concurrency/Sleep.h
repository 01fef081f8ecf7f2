#pragma once

#include <chrono>
#include <functional>
#include <stop_token>

namespace zandurex {

// Waits for the duration; answers true when the whole duration passed and
// false when the stop token cut it short (then it returns at once). Operations
// that wait with a time limit take one, so tests can pass a manual clock.
using SleepFunction = std::function<bool(std::chrono::milliseconds, std::stop_token)>;

// The production sleep: counts on the continuous clock, which keeps counting
// while the machine is suspended.
bool continuousSleep(std::chrono::milliseconds duration, std::stop_token stop);

}  // namespace zandurex
