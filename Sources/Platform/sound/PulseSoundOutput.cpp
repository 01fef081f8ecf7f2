#include "sound/PulseSoundOutput.h"

#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>

#include <algorithm>

#include "app/AppIdentity.h"

namespace zandurex {

namespace {

// Frames written per call, so a stop request is seen within ~20 ms.
constexpr std::size_t kChunkFrames = 512;

bool playSamples(const std::vector<float>& samples, int rate, int channels, std::stop_token stop) {
  const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(rate), static_cast<std::uint8_t>(channels)};
  int error = 0;
  pa_simple* stream = pa_simple_new(nullptr, std::string(AppIdentity::productName).c_str(), PA_STREAM_PLAYBACK, nullptr,
                                    "dictation sound", &spec, nullptr, nullptr, &error);
  if (stream == nullptr) return false;
  const std::size_t chunk = kChunkFrames * static_cast<std::size_t>(channels);
  bool ok = true;
  for (std::size_t at = 0; at < samples.size() && ok && !stop.stop_requested(); at += chunk) {
    const std::size_t count = std::min(chunk, samples.size() - at);
    ok = pa_simple_write(stream, samples.data() + at, count * sizeof(float), &error) == 0;
  }
  if (ok && !stop.stop_requested()) pa_simple_drain(stream, &error);
  pa_simple_free(stream);
  return ok;
}

}  // namespace

PulseSoundOutput::PulseSoundOutput(std::filesystem::path folder) : folder_(std::move(folder)) {}

PulseSoundOutput::~PulseSoundOutput() {
  std::lock_guard lock(mutex_);
  playbacks_.clear();  // jthread: requests stop and joins
}

std::shared_ptr<const PulseSoundOutput::Sound> PulseSoundOutput::loaded(const std::string& name) {
  std::lock_guard lock(mutex_);
  if (const auto found = sounds_.find(name); found != sounds_.end()) return found->second;
  // A name that would leave the folder is no sound of ours.
  if (name.empty() || name.find('/') != std::string::npos || name.starts_with('.')) return nullptr;
  SF_INFO info{};
  SNDFILE* file = sf_open((folder_ / (name + ".wav")).c_str(), SFM_READ, &info);
  if (file == nullptr) return nullptr;
  auto sound = std::make_shared<Sound>();
  sound->rate = info.samplerate;
  sound->channels = info.channels;
  sound->samples.resize(static_cast<std::size_t>(info.frames * info.channels));
  const sf_count_t read = sf_readf_float(file, sound->samples.data(), info.frames);
  sf_close(file);
  if (read <= 0 || sound->rate <= 0 || sound->channels <= 0 || sound->channels > 8) return nullptr;
  sound->samples.resize(static_cast<std::size_t>(read * info.channels));
  sounds_[name] = sound;
  return sound;
}

std::optional<double> PulseSoundOutput::load(const std::string& name) {
  const auto sound = loaded(name);
  if (!sound) return std::nullopt;
  return static_cast<double>(sound->samples.size() / static_cast<std::size_t>(sound->channels)) / sound->rate;
}

void PulseSoundOutput::reapFinished() {
  playbacks_.remove_if([](const Playback& playback) { return playback.done->load(); });
}

bool PulseSoundOutput::play(const std::string& name, float volume, std::function<void()> finished) {
  const auto sound = loaded(name);
  if (!sound) return false;
  std::vector<float> samples = sound->samples;
  const float gain = std::clamp(volume, 0.0f, 1.0f);
  for (float& sample : samples) sample *= gain;
  std::lock_guard lock(mutex_);
  reapFinished();
  auto done = std::make_shared<std::atomic<bool>>(false);
  ++active_;
  playbacks_.push_back(
      {std::jthread([this, samples = std::move(samples), rate = sound->rate, channels = sound->channels,
                     finished = std::move(finished), done](std::stop_token stop) {
         const bool played = playSamples(samples, rate, channels, stop);
         --active_;
         done->store(true);
         if (played && !stop.stop_requested()) finished();
       }),
       done});
  return true;
}

}  // namespace zandurex
