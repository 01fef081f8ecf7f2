#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace zandurex {

// Eleven smoothed band levels (0 to 1) for the spectrum style of the HUD's
// level indicator: a Hann-windowed 512-point FFT over the newest samples,
// bands spaced logarithmically from 120 Hz to 6 kHz. A plain value.
class SpectrumAnalyzer {
 public:
  static constexpr std::size_t bandCount = 11;
  static constexpr std::size_t fftSize = 512;
  using Bands = std::array<double, bandCount>;

  // Throws std::invalid_argument for a rate without bands, std::bad_alloc
  // when the FFT cannot be set up.
  explicit SpectrumAnalyzer(double sampleRate);
  ~SpectrumAnalyzer();
  SpectrumAnalyzer(SpectrumAnalyzer&&) noexcept;
  SpectrumAnalyzer& operator=(SpectrumAnalyzer&&) noexcept;

  // Appends the samples; from 512 held samples on, transforms the newest 512
  // and moves every band towards its level. Answers the smoothed levels.
  const Bands& update(std::span<const float> samples);

  // FFT bin indices bounding the bands (bandCount + 1 of them).
  const std::array<int, bandCount + 1>& edges() const { return edges_; }

  // The windowed power of each of the 256 bins, scaled as the band levels
  // expect (a full-scale sine on a bin gives 0.25). Exposed for the tests.
  std::vector<double> powerSpectrum(std::span<const float> frame) const;

 private:
  struct Fft;

  double sampleRate_;
  std::unique_ptr<Fft> fft_;
  std::vector<float> window_;
  std::vector<float> recent_;
  Bands smoothed_{};
  std::array<int, bandCount + 1> edges_{};
};

}  // namespace zandurex
