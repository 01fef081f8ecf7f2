#pragma once
// Reads a test recording into memory through libsndfile, independently of the
// library under test, so a test can compare what sherpa-onnx hands back with
// the samples that went in.
#include <sndfile.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zandurex::test {

struct WavFile {
  std::vector<float> samples;  // first channel, in [-1, 1]
  int sampleRate = 0;

  double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

inline WavFile readWavFile(const std::string& path) {
  SF_INFO info{};
  std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_READ, &info), &sf_close);
  if (!file) throw std::runtime_error("cannot read " + path + ": " + sf_strerror(nullptr));
  std::vector<float> frames(static_cast<size_t>(info.frames) * info.channels);
  sf_readf_float(file.get(), frames.data(), info.frames);
  WavFile wav;
  wav.sampleRate = info.samplerate;
  for (size_t i = 0; i < frames.size(); i += info.channels) wav.samples.push_back(frames[i]);
  return wav;
}

}  // namespace zandurex::test
