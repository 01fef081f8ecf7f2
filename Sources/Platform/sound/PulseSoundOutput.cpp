#include "sound/PulseSoundOutput.h"

#include <pulse/stream.h>
#include <sndfile.h>

#include <algorithm>

#include "audio/AudioServerError.h"
#include "audio/PulseAudioSystem.h"
#include "audio/PulseContext.h"

namespace zandurex {

struct PulseSoundOutput::Playback {
  PulseSoundOutput* owner;
  pa_stream* stream;
  std::vector<float> samples;
  std::size_t written = 0;  // bytes
  bool draining = false;
  std::function<void()> finished;

  static void onState(pa_stream* stream, void* user) {
    auto* playback = static_cast<Playback*>(user);
    const pa_stream_state_t state = pa_stream_get_state(stream);
    // play() waits for the stream to come up or fail.
    playback->owner->context_->signal();
    if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) playback->owner->finish(playback, false);
  }

  static void onWrite(pa_stream* stream, std::size_t bytes, void* user) {
    auto* playback = static_cast<Playback*>(user);
    const std::size_t total = playback->samples.size() * sizeof(float);
    const std::size_t count = std::min(bytes, total - playback->written);
    if (count > 0) {
      const auto* start = reinterpret_cast<const std::uint8_t*>(playback->samples.data()) + playback->written;
      pa_stream_write(stream, start, count, nullptr, 0, PA_SEEK_RELATIVE);
      playback->written += count;
    }
    if (playback->written < total || playback->draining) return;
    playback->draining = true;
    if (pa_operation* drain = pa_stream_drain(stream, &Playback::onDrained, playback)) pa_operation_unref(drain);
  }

  static void onDrained(pa_stream*, int success, void* user) {
    auto* playback = static_cast<Playback*>(user);
    playback->owner->finish(playback, success != 0);
  }
};

PulseSoundOutput::PulseSoundOutput(std::filesystem::path folder, std::shared_ptr<PulseAudioSystem> audio)
    : folder_(std::move(folder)), audio_(std::move(audio)) {}

PulseSoundOutput::~PulseSoundOutput() {
  std::lock_guard guard(mutex_);
  if (!context_) return;
  PulseContext::Lock lock(*context_);
  while (!playbacks_.empty()) finish(*playbacks_.begin(), false);
}

void PulseSoundOutput::finish(Playback* playback, bool played) {
  if (playbacks_.erase(playback) == 0) return;
  pa_stream_set_state_callback(playback->stream, nullptr, nullptr);
  pa_stream_set_write_callback(playback->stream, nullptr, nullptr);
  pa_stream_disconnect(playback->stream);
  pa_stream_unref(playback->stream);
  --active_;
  if (played) playback->finished();
  delete playback;
}

std::shared_ptr<const PulseSoundOutput::Sound> PulseSoundOutput::loaded(const std::string& name) {
  std::lock_guard guard(mutex_);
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

bool PulseSoundOutput::play(const std::string& name, float volume, std::function<void()> finished) {
  const auto sound = loaded(name);
  if (!sound) return false;
  std::shared_ptr<PulseContext> context;
  try {
    context = audio_->connection();
  } catch (const AudioServerError&) {
    return false;
  }
  std::lock_guard guard(mutex_);
  // Streams of a connection that went away ended with it.
  if (context != context_) {
    if (context_) {
      PulseContext::Lock lock(*context_);
      while (!playbacks_.empty()) finish(*playbacks_.begin(), false);
    }
    context_ = context;
  }
  auto playback = std::make_unique<Playback>();
  playback->owner = this;
  playback->samples = sound->samples;
  const float gain = std::clamp(volume, 0.0f, 1.0f);
  for (float& sample : playback->samples) sample *= gain;
  playback->finished = std::move(finished);

  PulseContext::Lock lock(*context_);
  const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(sound->rate),
                            static_cast<std::uint8_t>(sound->channels)};
  playback->stream = pa_stream_new(context_->context(), "dictation sound", &spec, nullptr);
  if (playback->stream == nullptr) return false;
  Playback* raw = playback.release();
  playbacks_.insert(raw);
  ++active_;
  pa_stream_set_state_callback(raw->stream, &Playback::onState, raw);
  pa_stream_set_write_callback(raw->stream, &Playback::onWrite, raw);
  if (pa_stream_connect_playback(raw->stream, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) {
    finish(raw, false);
    return false;
  }
  for (;;) {
    // A stream that failed was finished by its state callback.
    if (!playbacks_.contains(raw)) return false;
    const pa_stream_state_t state = pa_stream_get_state(raw->stream);
    if (state == PA_STREAM_READY) return true;
    context_->wait();
  }
}

}  // namespace zandurex
