#include "audio/PulseOutputVolume.h"

#include <pulse/introspect.h>
#include <pulse/volume.h>

#include <algorithm>
#include <cmath>

namespace zandurex {

namespace {

struct SinkVolume {
  PulseContext* context = nullptr;
  bool found = false;
  pa_cvolume volume{};
};

void onSink(pa_context*, const pa_sink_info* info, int last, void* user) {
  auto* sink = static_cast<SinkVolume*>(user);
  if (last == 0 && info != nullptr) {
    sink->found = true;
    sink->volume = info->volume;
  }
  if (last != 0) sink->context->signal();
}

std::optional<pa_cvolume> readVolume(PulseContext& context, const std::string& name) {
  SinkVolume sink;
  sink.context = &context;
  if (!context.await(
          pa_context_get_sink_info_by_name(context.context(), name.c_str(), &onSink, &sink)) ||
      !sink.found || !pa_cvolume_valid(&sink.volume)) {
    return std::nullopt;
  }
  return sink.volume;
}

struct DefaultSink {
  PulseContext* context = nullptr;
  std::string name;
};

}  // namespace

std::optional<OutputVolumeTarget> PulseOutputVolume::defaultOutputTarget() {
  try {
    const auto context = system_.connection();
    PulseContext::Lock lock(*context);
    DefaultSink sink;
    sink.context = context.get();
    const auto onServer = [](pa_context*, const pa_server_info* info, void* user) {
      auto* found = static_cast<DefaultSink*>(user);
      if (info != nullptr && info->default_sink_name != nullptr) {
        found->name = info->default_sink_name;
      }
      found->context->signal();
    };
    if (!context->await(pa_context_get_server_info(context->context(), onServer, &sink)) ||
        sink.name.empty()) {
      return std::nullopt;
    }
    return OutputVolumeTarget{sink.name};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<float> PulseOutputVolume::volume(const OutputVolumeTarget& target) {
  try {
    const auto context = system_.connection();
    PulseContext::Lock lock(*context);
    const auto volume = readVolume(*context, target.deviceName);
    if (!volume) return std::nullopt;
    return static_cast<float>(pa_cvolume_max(&*volume)) / static_cast<float>(PA_VOLUME_NORM);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool PulseOutputVolume::setVolume(float volume, const OutputVolumeTarget& target) {
  try {
    const auto context = system_.connection();
    PulseContext::Lock lock(*context);
    auto channels = readVolume(*context, target.deviceName);
    if (!channels) return false;
    const auto level = static_cast<pa_volume_t>(
        std::lround(std::clamp(volume, 0.0f, 1.0f) * static_cast<float>(PA_VOLUME_NORM)));
    if (pa_cvolume_max(&*channels) == PA_VOLUME_MUTED) {
      pa_cvolume_set(&*channels, channels->channels, level);
    } else {
      pa_cvolume_scale(&*channels, level);
    }
    struct Outcome {
      PulseContext* context;
      bool success = false;
    } outcome{context.get()};
    const auto onDone = [](pa_context*, int success, void* user) {
      auto* result = static_cast<Outcome*>(user);
      result->success = success != 0;
      result->context->signal();
    };
    return context->await(pa_context_set_sink_volume_by_name(
               context->context(), target.deviceName.c_str(), &*channels, onDone, &outcome)) &&
           outcome.success;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace zandurex
