#include "models/ModelDownloadLock.h"

#include <cmath>
#include <condition_variable>
#include <mutex>
#include <system_error>

#include "concurrency/CancellationError.h"
#include "concurrency/Clocks.h"
#include "logging/SystemLog.h"

namespace zandurex {

ModelDownloadLock::ModelDownloadLock(std::filesystem::path folder, ExclusiveFileLockOpener open)
    : ModelDownloadLock(std::move(folder), std::move(open), Waiting{}) {}

ModelDownloadLock::ModelDownloadLock(std::filesystem::path folder, ExclusiveFileLockOpener open, Waiting waiting)
    : lockFile_(folder / "model-download.lock"), open_(std::move(open)), waiting_(waiting) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
}

std::unique_ptr<ExclusiveFileLock> ModelDownloadLock::acquire(std::stop_token stop) const {
  auto lock = open_(lockFile_);
  if (!lock) {
    SystemLog::write("downloads", LogLevel::warning, "модели: файл блокировки не открылся, установка идёт без неё");
    return nullptr;
  }
  // Counted on the clock that goes on while the machine sleeps.
  const double started = Clocks::bootSeconds();
  bool waited = false;
  std::mutex mutex;
  std::condition_variable_any wake;
  while (!lock->tryLock()) {
    if (!waited) {
      waited = true;
      SystemLog::write("downloads", LogLevel::notice, "модели: жду, пока другой процесс закончит установку");
    }
    if (Clocks::bootSeconds() - started >= static_cast<double>(waiting_.limit.count())) {
      SystemLog::write("downloads", LogLevel::warning, "модели: блокировку установки так и не отпустили");
      throw TimedOut();
    }
    std::unique_lock sleeping(mutex);
    wake.wait_for(sleeping, stop, waiting_.poll, [] { return false; });
    if (stop.stop_requested()) throw CancellationError();
  }
  if (waited) {
    const auto seconds = static_cast<long>(std::lround(Clocks::bootSeconds() - started));
    SystemLog::write("downloads", LogLevel::notice,
                     "модели: блокировка установки получена через " + std::to_string(seconds) + " с");
  }
  return lock;
}

}  // namespace zandurex
