#include "audio/SpectrumAnalyzer.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>
#include <stdexcept>

namespace zandurex {

namespace {

constexpr std::size_t binCount = SpectrumAnalyzer::fftSize / 2;
// The reference FFT these levels were tuned on returns twice the plain DFT
// and then scales its squared magnitudes by 2^-18.
constexpr double powerScale = 4.0 * 3.814697265625e-6;

}  // namespace

struct SpectrumAnalyzer::Fft {
  explicit Fft(kiss_fftr_cfg config) : config(config) {}
  ~Fft() { kiss_fftr_free(config); }
  Fft(const Fft&) = delete;
  Fft& operator=(const Fft&) = delete;
  kiss_fftr_cfg config;
};

SpectrumAnalyzer::SpectrumAnalyzer(double sampleRate) : sampleRate_(sampleRate) {
  const double binWidth = sampleRate / static_cast<double>(fftSize);
  const double base = std::min(sampleRate / 2 - binWidth, 6000.0) / 120.0;
  if (!std::isfinite(base) || base <= 0) {
    throw std::invalid_argument("spectrum: no bands at this sample rate");
  }
  kiss_fftr_cfg config = kiss_fftr_alloc(static_cast<int>(fftSize), 0, nullptr, nullptr);
  if (config == nullptr) throw std::bad_alloc();
  fft_ = std::make_unique<Fft>(config);

  window_.resize(fftSize);
  for (std::size_t n = 0; n < fftSize; ++n) {
    window_[n] = static_cast<float>(
        0.5 * (1 - std::cos(2 * std::numbers::pi * static_cast<double>(n) / fftSize)));
  }
  for (std::size_t k = 0; k <= bandCount; ++k) {
    const double hertz = std::pow(base, static_cast<double>(k) / bandCount) * 120.0;
    edges_[k] = std::max(1, static_cast<int>(std::round(hertz / binWidth)));
  }
  recent_.reserve(fftSize * 2);
}

SpectrumAnalyzer::~SpectrumAnalyzer() = default;
SpectrumAnalyzer::SpectrumAnalyzer(SpectrumAnalyzer&&) noexcept = default;
SpectrumAnalyzer& SpectrumAnalyzer::operator=(SpectrumAnalyzer&&) noexcept = default;

std::vector<double> SpectrumAnalyzer::powerSpectrum(std::span<const float> frame) const {
  std::vector<float> windowed(fftSize);
  for (std::size_t n = 0; n < fftSize; ++n) windowed[n] = frame[n] * window_[n];
  std::vector<kiss_fft_cpx> bins(binCount + 1);
  kiss_fftr(fft_->config, windowed.data(), bins.data());

  std::vector<double> power(binCount);
  // Bin 0 carries the DC and the Nyquist terms together.
  power[0] = (static_cast<double>(bins[0].r) * bins[0].r +
              static_cast<double>(bins[binCount].r) * bins[binCount].r) *
             powerScale;
  for (std::size_t k = 1; k < binCount; ++k) {
    power[k] = (static_cast<double>(bins[k].r) * bins[k].r +
                static_cast<double>(bins[k].i) * bins[k].i) *
               powerScale;
  }
  return power;
}

const SpectrumAnalyzer::Bands& SpectrumAnalyzer::update(std::span<const float> samples) {
  recent_.insert(recent_.end(), samples.begin(), samples.end());
  if (recent_.size() > fftSize) {
    recent_.erase(recent_.begin(), recent_.end() - static_cast<std::ptrdiff_t>(fftSize));
  }
  if (recent_.size() < fftSize) return smoothed_;

  const std::vector<double> power = powerSpectrum(recent_);
  for (std::size_t band = 0; band < bandCount; ++band) {
    const int low = edges_[band];
    const int high = std::min<int>(binCount, std::max(edges_[band + 1], low + 1));
    double bandPower = 1e-12;
    if (high > low) {
      double sum = 0;
      for (int k = low; k < high; ++k) sum += power[static_cast<std::size_t>(k)];
      bandPower = std::max(sum / (high - low), 1e-12);
    }
    const double level = std::clamp((10 * std::log10(bandPower) + 75) / 50, 0.0, 1.0);
    const double factor = level > smoothed_[band] ? 0.6 : 0.2;
    smoothed_[band] += (level - smoothed_[band]) * factor;
  }
  return smoothed_;
}

}  // namespace zandurex
