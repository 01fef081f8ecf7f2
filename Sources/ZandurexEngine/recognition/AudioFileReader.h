#pragma once
// Reads a whole audio file as the recognisers take it: 16 kHz mono 32-bit
// float samples. Stateless; any thread.
#include <filesystem>
#include <vector>

namespace zandurex {

class AudioFileReader {
 public:
  AudioFileReader() = delete;

  static constexpr int kSampleRate = 16000;

  // Channels are averaged and other rates resampled. Throws
  // ParakeetRecognizerError::unreadableAudio when the file does not open as
  // audio; a failing read or conversion throws std::runtime_error.
  static std::vector<float> readSamples(const std::filesystem::path& file);
};

}  // namespace zandurex
