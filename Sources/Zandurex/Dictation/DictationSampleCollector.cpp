#include "Dictation/DictationSampleCollector.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <ctime>
#include <optional>
#include <system_error>

#include "bridge/JSONValue.h"
#include "recognition/WavFileWriter.h"
#include "settings/UserDefaults.h"

namespace zandurex {

namespace {

// Full when listing shows at least `limit` WAV files; a listing that fails counts as not full.
bool isFull(const std::filesystem::path& folder, std::size_t limit) {
  std::error_code error;
  std::size_t count = 0;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().filename().string().ends_with(".wav") && ++count >= limit) return true;
  }
  return false;
}

// Creates a file of that name that did not exist; false when the name is taken or creating fails.
bool claim(const std::filesystem::path& file) {
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (descriptor < 0) return false;
  ::close(descriptor);
  return true;
}

// The time-and-chunk name, or that name with "_2", "_3"… when a piece of the
// same second and chunk is kept already; nothing when no name can be claimed.
std::optional<std::string> claimUniqueName(const std::filesystem::path& folder, const std::string& base) {
  const std::string stem = base.substr(0, base.size() - std::string_view(".wav").size());
  for (int copy = 1; copy <= 1000; ++copy) {
    const std::string name = copy == 1 ? base : stem + "_" + std::to_string(copy) + ".wav";
    if (claim(folder / name)) return name;
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

void appendLine(const std::filesystem::path& file, const std::string& line) {
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (descriptor < 0) return;
  // One write per line, so lines of two writers never interleave.
  (void)!::write(descriptor, line.data(), line.size());
  ::close(descriptor);
}

}  // namespace

DictationSampleCollector::DictationSampleCollector(const UserDefaults& defaults,
                                                   std::filesystem::path applicationSupportFolder,
                                                   Clock now)
    : defaults_(defaults), folder_(std::move(applicationSupportFolder) / folderName), now_(std::move(now)) {}

bool DictationSampleCollector::isOn() const {
  const std::optional<JSONValue> stored = defaults_.value(settingKey);
  return stored && stored->boolean().value_or(false);
}

void DictationSampleCollector::keep(std::span<const float> samples, double sampleRate, std::string_view text,
                                    double seconds, std::int64_t chunkIndex, bool stillRecording) noexcept {
  try {
    if (!isOn()) return;
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (isFull(folder_, maxWavFiles)) return;
    const std::optional<std::string> name = claimUniqueName(folder_, wavName(now_(), chunkIndex));
    if (!name) return;
    try {
      WavFileWriter::write(samples, sampleRate, folder_ / *name);
    } catch (...) {
      // The piece's line is kept even without its audio.
    }
    const JSONValue record(JSONValue::Object{
        {"chunk", chunkIndex},
        {"seconds", std::round(seconds * 100) / 100},
        {"stillRecording", stillRecording},
        {"text", std::string(text)},
        {"wav", *name},
    });
    appendLine(folder_ / indexName, record.serialized() + "\n");
  } catch (...) {
    // Keeping samples never disturbs the dictation.
  }
}

std::string DictationSampleCollector::wavName(std::chrono::system_clock::time_point time, std::int64_t chunkIndex) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm utc{};
  ::gmtime_r(&seconds, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H-%M-%SZ", &utc);
  return std::string(stamp) + "-" + std::to_string(chunkIndex) + ".wav";
}

}  // namespace zandurex
