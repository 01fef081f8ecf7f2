#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>

namespace zandurex {

// Writes stack samples of a running process into a report file: the hang
// watchdog's view of the system's process sampler.
class ProcessSampler {
 public:
  virtual ~ProcessSampler() = default;

  // Samples the process for about `duration` into `report`, stopping the
  // tool once `limit` has passed. True only when a report was written; on
  // false no report file is left.
  virtual bool sample(pid_t process, std::chrono::seconds duration, const std::filesystem::path& report,
                      std::chrono::seconds limit) = 0;
};

}  // namespace zandurex
