#pragma once

#include "diagnostics/ProcessSampler.h"

namespace zandurex {

// Stack samples from elfutils' eu-stack: one snapshot of every thread per
// second of the duration, appended to the report. The sampled process lets
// each eu-stack child trace it (PR_SET_PTRACER), as Yama's restricted ptrace
// otherwise allows only ancestors to trace. Call from a worker thread: it
// blocks for the duration.
class EuStackSampler final : public ProcessSampler {
public:
    explicit EuStackSampler(std::filesystem::path tool = "/usr/bin/eu-stack");

    bool sample(pid_t process, std::chrono::seconds duration, const std::filesystem::path& report,
                std::chrono::seconds limit) override;

private:
    // One snapshot into the open report; false when eu-stack failed or ran
    // past the deadline (it is then killed).
    bool snapshot(pid_t process, int report, std::chrono::steady_clock::time_point deadline) const;

    std::filesystem::path tool_;
};

} // namespace zandurex
