#include "audio/PitchTracker.h"

#include <algorithm>
#include <cmath>

namespace zandurex {

PitchTracker::PitchTracker(double sampleRate) : sampleRate_(sampleRate) {
  recent_.reserve(windowSize * 2);
}

std::optional<double> PitchTracker::update(std::span<const float> samples) {
  recent_.insert(recent_.end(), samples.begin(), samples.end());
  if (recent_.size() > windowSize) {
    recent_.erase(recent_.begin(), recent_.end() - static_cast<std::ptrdiff_t>(windowSize));
  }
  if (recent_.size() < windowSize) return std::nullopt;

  const auto pitch = estimate(recent_);
  if (!pitch) {
    unvoicedSamples_ += samples.size();
    if (static_cast<double>(unvoicedSamples_) > sampleRate_ * 0.25) {
      smoothedLog_.reset();
      return std::nullopt;
    }
    if (!smoothedLog_) return std::nullopt;
    return std::exp(*smoothedLog_);
  }
  unvoicedSamples_ = 0;
  const double logPitch = std::log(*pitch);
  smoothedLog_ = smoothedLog_ ? *smoothedLog_ + (logPitch - *smoothedLog_) * 0.35 : logPitch;
  return std::exp(*smoothedLog_);
}

std::optional<double> PitchTracker::estimate(std::span<const float> samples) const {
  const std::size_t n = samples.size();
  if (n == 0) return std::nullopt;
  double sumSquares = 0;
  double sum = 0;
  for (const float sample : samples) {
    sumSquares += static_cast<double>(sample) * sample;
    sum += sample;
  }
  const double rms = std::sqrt(sumSquares / static_cast<double>(n));
  if (!(rms >= 0.004)) return std::nullopt;

  const double mean = sum / static_cast<double>(n);
  std::vector<double> x(n);
  for (std::size_t i = 0; i < n; ++i) x[i] = samples[i] - mean;

  const auto minLag = static_cast<std::size_t>(std::floor(sampleRate_ / highestHertz));
  const auto maxLag =
      std::min(n / 2, static_cast<std::size_t>(std::floor(sampleRate_ / lowestHertz)));
  if (minLag >= maxLag) return std::nullopt;

  std::vector<double> energy(n + 1, 0.0);
  for (std::size_t k = 0; k < n; ++k) energy[k + 1] = energy[k] + x[k] * x[k];

  std::vector<double> nsdf(maxLag + 1, 0.0);
  for (std::size_t lag = 1; lag <= maxLag; ++lag) {
    double r = 0;
    for (std::size_t i = 0; i + lag < n; ++i) r += x[i] * x[i + lag];
    const double m = energy[n - lag] + (energy[n] - energy[lag]);
    nsdf[lag] = m > 0 ? 2 * r / m : 0;
  }

  std::size_t firstNonPositive = maxLag + 1;
  for (std::size_t lag = 1; lag <= maxLag; ++lag) {
    if (!(nsdf[lag] > 0)) {
      firstNonPositive = lag;
      break;
    }
  }
  const std::size_t start = std::max(minLag, firstNonPositive);

  std::vector<std::size_t> peaks;
  double highest = 0;
  for (std::size_t lag = start; lag < maxLag; ++lag) {
    if (nsdf[lag] > 0 && nsdf[lag] >= nsdf[lag - 1] && nsdf[lag] > nsdf[lag + 1]) {
      peaks.push_back(lag);
      highest = std::max(highest, nsdf[lag]);
    }
  }
  if (peaks.empty() || highest < 0.6) return std::nullopt;

  for (const std::size_t lag : peaks) {
    if (nsdf[lag] < 0.9 * highest) continue;
    const double a = nsdf[lag - 1];
    const double b = nsdf[lag];
    const double c = nsdf[lag + 1];
    const double d = a - 2 * b + c;
    const double offset = d == 0 ? 0 : 0.5 * (a - c) / d;
    return sampleRate_ / (static_cast<double>(lag) + offset);
  }
  return std::nullopt;
}

double PitchTracker::warmth(double hertz) {
  const double value = std::log(hertz / coldHertz) / std::log(warmHertz / coldHertz);
  if (std::isnan(value)) return 0;
  return std::clamp(value, 0.0, 1.0);
}

double PitchTracker::hue(double warmth) {
  return warmth >= 0 ? 0.62 - 0.6 * std::min(warmth, 1.0) : 0.62;
}

}  // namespace zandurex
