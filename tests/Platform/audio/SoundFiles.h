#pragma once
// Reading and writing the sound files of the audio tests.
#include <filesystem>
#include <vector>

namespace zandurex::test {

struct Sound {
  std::vector<float> samples;  // interleaved
  int channels = 1;
  int rate = 16000;
};

Sound readSound(const std::filesystem::path& path);
void writeSound(const std::filesystem::path& path, const Sound& sound);

// Mean-square level of consecutive frames in dBFS (silence as -120).
std::vector<double> envelope(const std::vector<float>& mono, std::size_t frameLength);

}  // namespace zandurex::test
