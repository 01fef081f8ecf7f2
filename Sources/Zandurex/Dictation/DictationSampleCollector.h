#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace zandurex {

class UserDefaults;

// Keeps recognised dictation audio with its text on the user's machine, for
// the user to inspect or reuse: one WAV file (mono, 32-bit float) per piece
// and one line of "samples.jsonl" describing it, in the "dictation-samples"
// folder of the application-support folder. It records only while the user
// has turned it on in the settings (a folder that merely exists turns
// nothing on), never overwrites a kept piece and never reports an error.
// Blocking file work on the caller's thread; one thread at a time.
class DictationSampleCollector {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // The stored preference that turns collecting on (a boolean; absent: off).
  static constexpr std::string_view settingKey = "dictation.keepsSamples";
  static constexpr std::string_view folderName = "dictation-samples";
  static constexpr std::string_view indexName = "samples.jsonl";
  // Pieces kept at most; the collection is full from then on.
  static constexpr std::size_t maxWavFiles = 2000;

  // The defaults outlive the collector.
  DictationSampleCollector(const UserDefaults& defaults,
                           std::filesystem::path applicationSupportFolder,
                           Clock now = std::chrono::system_clock::now);

  // Read afresh on every use.
  bool isOn() const;

  // Writes the piece and its index line when on; swallows every failure.
  void keep(std::span<const float> samples, double sampleRate, std::string_view text,
            double seconds, std::int64_t chunkIndex, bool stillRecording) noexcept;

  const std::filesystem::path& folder() const { return folder_; }

  // "2026-03-01T12-34-56Z-3.wav": the UTC time to the second and the chunk.
  static std::string wavName(std::chrono::system_clock::time_point time, std::int64_t chunkIndex);

 private:
  const UserDefaults& defaults_;
  std::filesystem::path folder_;
  Clock now_;
};

}  // namespace zandurex
