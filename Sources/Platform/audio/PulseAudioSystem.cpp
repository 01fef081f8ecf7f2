#include "audio/PulseAudioSystem.h"

#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/proplist.h>
#include <pulse/volume.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

#include "audio/ApplicationIdentity.h"
#include "audio/AudioServerError.h"
#include "audio/AudioSourceFailure.h"
#include "audio/InputStreamFormatError.h"
#include "audio/PulseCapture.h"

namespace zandurex {

namespace {

// Collects the answers of one introspection request; the callback runs on the
// server's thread with the lock held.
template <class Item>
struct Collected {
  PulseContext* context = nullptr;
  std::vector<Item> items;
  bool failed = false;
};

template <class Info, class Item, Item (*convert)(const Info&)>
void collect(pa_context*, const Info* info, int last, void* user) {
  auto* collected = static_cast<Collected<Item>*>(user);
  if (last < 0) {
    collected->failed = true;
  } else if (last == 0 && info != nullptr) {
    collected->items.push_back(convert(*info));
  }
  if (last != 0) collected->context->signal();
}

// Runs one introspection request under the lock; throws AudioServerError
// with the context text when the server refuses it.
template <class Item, class Start>
std::vector<Item> request(PulseContext& context, const char* step, Start start) {
  PulseContext::Lock lock(context);
  Collected<Item> collected;
  collected.context = &context;
  if (!context.await(start(&collected)) || collected.failed) {
    const auto error = context.lastError();
    throw AudioServerError(error == PA_OK ? PA_ERR_NOENTITY : error, step);
  }
  return collected.items;
}

ApplicationIdentity::Properties properties(const pa_proplist* list) {
  ApplicationIdentity::Properties result;
  void* state = nullptr;
  while (const char* key = pa_proplist_iterate(list, &state)) {
    if (const char* value = pa_proplist_gets(list, key)) result[key] = value;
  }
  return result;
}

bool onBluetooth(const pa_proplist* list) {
  const char* bus = pa_proplist_gets(list, PA_PROP_DEVICE_BUS);
  return bus != nullptr && std::string_view(bus) == "bluetooth";
}

std::string ownHost() {
  char name[HOST_NAME_MAX + 1] = {};
  gethostname(name, sizeof name - 1);
  return name;
}

struct SourceInfo {
  AudioSystem::Device device;
  AudioSystem::DeviceDescription description;
  pa_sample_spec spec{};
};

SourceInfo sourceInfo(const pa_source_info& info) {
  SourceInfo made;
  made.device.uid = info.name != nullptr ? info.name : "";
  if (info.description != nullptr) made.device.name = info.description;
  made.device.deviceID = info.index;
  made.device.inputChannels = info.sample_spec.channels;
  made.device.isMonitor = info.monitor_of_sink != PA_INVALID_INDEX;
  made.description.name = made.device.name;
  if (info.volume.channels > 0) {
    made.description.volume =
        static_cast<float>(pa_cvolume_max(&info.volume)) / static_cast<float>(PA_VOLUME_NORM);
  }
  made.description.isBluetooth = onBluetooth(info.proplist);
  made.spec = info.sample_spec;
  return made;
}

// A stream of another application, or nothing.
struct StreamInfo {
  std::optional<AudioSystem::Stream> stream;
  std::uint32_t sink = PA_INVALID_INDEX;
  pa_sample_spec spec{};
};

StreamInfo streamInfo(std::uint32_t objectID, const pa_proplist* list, bool corked, bool playing) {
  static const std::string host = ownHost();
  StreamInfo made;
  const auto owner = ApplicationIdentity::of(properties(list), getpid(), host,
                                             &ApplicationIdentity::executablePath);
  if (!owner) return made;
  made.stream = AudioSystem::Stream{objectID, owner->identity, owner->name, playing && !corked,
                                    !playing && !corked};
  return made;
}

StreamInfo sinkInputInfo(const pa_sink_input_info& info) {
  StreamInfo made = streamInfo(info.index, info.proplist, info.corked != 0, true);
  made.sink = info.sink;
  made.spec = info.sample_spec;
  return made;
}

StreamInfo sourceOutputInfo(const pa_source_output_info& info) {
  return streamInfo(info.index | PulseAudioSystem::recordingStreamBit, info.proplist,
                    info.corked != 0, false);
}

struct SinkInfo {
  std::string name;
  std::string monitorSource;
};

SinkInfo sinkInfo(const pa_sink_info& info) {
  return {info.name != nullptr ? info.name : "",
          info.monitor_source_name != nullptr ? info.monitor_source_name : ""};
}

std::string serverDefaultSource(const pa_server_info& info) {
  return info.default_source_name != nullptr ? info.default_source_name : "";
}

std::vector<SourceInfo> sourceByName(PulseContext& context, const std::string& name) {
  return request<SourceInfo>(context, "чтение источника", [&](auto* collected) {
    return pa_context_get_source_info_by_name(
        context.context(), name.c_str(), &collect<pa_source_info, SourceInfo, sourceInfo>,
        collected);
  });
}

std::vector<SourceInfo> sourceByIndex(PulseContext& context, std::uint32_t index) {
  return request<SourceInfo>(context, "чтение источника", [&](auto* collected) {
    return pa_context_get_source_info_by_index(
        context.context(), index, &collect<pa_source_info, SourceInfo, sourceInfo>, collected);
  });
}

void serverInfoCallback(pa_context*, const pa_server_info* info, void* user) {
  auto* collected = static_cast<Collected<std::string>*>(user);
  if (info != nullptr) collected->items.push_back(serverDefaultSource(*info));
  collected->context->signal();
}

OwnedPCMFormat floatFormat(const pa_sample_spec& spec) {
  return {PcmSampleFormat::float32, true, spec.channels, static_cast<double>(spec.rate)};
}

}  // namespace

PulseAudioSystem::PulseAudioSystem(std::string clientName) : clientName_(std::move(clientName)) {}

std::shared_ptr<PulseContext> PulseAudioSystem::connection() {
  std::lock_guard guard(mutex_);
  if (context_) {
    PulseContext::Lock lock(*context_);
    if (context_->isReady()) return context_;
  }
  context_ = PulseContext::connect(clientName_);
  return context_;
}

std::vector<AudioSystem::Device> PulseAudioSystem::devices() {
  const auto context = connection();
  std::vector<Device> devices;
  for (auto& info : request<SourceInfo>(*context, "чтение устройств", [&](auto* collected) {
         return pa_context_get_source_info_list(
             context->context(), &collect<pa_source_info, SourceInfo, sourceInfo>, collected);
       })) {
    devices.push_back(std::move(info.device));
  }
  return devices;
}

std::vector<AudioSystem::Stream> PulseAudioSystem::streams() {
  const auto context = connection();
  auto playing = request<StreamInfo>(*context, "чтение потоков", [&](auto* collected) {
    return pa_context_get_sink_input_info_list(
        context->context(), &collect<pa_sink_input_info, StreamInfo, sinkInputInfo>, collected);
  });
  const auto recording = request<StreamInfo>(*context, "чтение потоков", [&](auto* collected) {
    return pa_context_get_source_output_info_list(
        context->context(), &collect<pa_source_output_info, StreamInfo, sourceOutputInfo>,
        collected);
  });
  playing.insert(playing.end(), recording.begin(), recording.end());
  std::vector<Stream> streams;
  for (auto& info : playing) {
    if (info.stream) streams.push_back(std::move(*info.stream));
  }
  return streams;
}

std::string PulseAudioSystem::defaultInputDeviceUID() {
  const auto context = connection();
  PulseContext::Lock lock(*context);
  Collected<std::string> collected;
  collected.context = context.get();
  const std::string step = "чтение устройства ввода по умолчанию";
  if (!context->await(
          pa_context_get_server_info(context->context(), &serverInfoCallback, &collected))) {
    throw AudioServerError(context->lastError(), step);
  }
  if (collected.items.empty() || collected.items.front().empty()) {
    throw AudioServerError(PA_ERR_NOENTITY, step);
  }
  return collected.items.front();
}

std::uint32_t PulseAudioSystem::deviceID(const std::string& uid) {
  const auto context = connection();
  try {
    const auto found = sourceByName(*context, uid);
    if (!found.empty()) return found.front().device.deviceID;
  } catch (const AudioServerError& error) {
    if (!error.hasStatus(AudioServerStatus::noEntity)) throw;
  }
  throw AudioSourceFailure::deviceNotFound(uid);
}

AudioSystem::DeviceDescription PulseAudioSystem::describe(std::uint32_t deviceID) {
  try {
    const auto found = sourceByIndex(*connection(), deviceID);
    if (!found.empty()) return found.front().description;
  } catch (const std::exception&) {
    // Described with empty fields.
  }
  return {};
}

std::optional<std::uint32_t> PulseAudioSystem::defaultInputDeviceID() {
  try {
    return deviceID(defaultInputDeviceUID());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::unique_ptr<AudioCapture> PulseAudioSystem::openInputDevice(const std::string& uid,
                                                                std::uint32_t deviceID) {
  const auto context = connection();
  std::vector<SourceInfo> found;
  try {
    found = sourceByIndex(*context, deviceID);
  } catch (const AudioServerError& error) {
    if (!error.hasStatus(AudioServerStatus::noEntity)) throw;
  }
  // Indices are reused: the device at this index must still be the one named.
  if (found.empty() || found.front().device.uid != uid) {
    throw AudioSourceFailure::deviceNotFound(uid);
  }
  const auto& source = found.front();
  if (!pa_sample_spec_valid(&source.spec)) throw AudioSourceFailure::deviceFormatUnreadable(uid);
  return std::make_unique<PulseCapture>(
      context, PulseCapture::Source{PulseCapture::Kind::inputDevice, uid, floatFormat(source.spec),
                                    std::nullopt, {}, source.description.isBluetooth});
}

std::unique_ptr<AudioCapture> PulseAudioSystem::openApplication(const std::string& bundlePath,
                                                                const std::string& name) {
  const auto context = connection();
  auto playing = request<StreamInfo>(*context, "чтение потоков", [&](auto* collected) {
    return pa_context_get_sink_input_info_list(
        context->context(), &collect<pa_sink_input_info, StreamInfo, sinkInputInfo>, collected);
  });
  std::erase_if(playing, [&](const StreamInfo& info) {
    return !info.stream || info.stream->bundlePath != bundlePath;
  });
  if (playing.empty()) throw AudioSourceFailure::noAudioProcesses(name);
  // The stream that plays now, else the first one.
  const auto chosen = std::find_if(playing.begin(), playing.end(),
                                   [](const StreamInfo& info) { return info.stream->isPlaying; });
  const StreamInfo& stream = chosen != playing.end() ? *chosen : playing.front();

  const auto sinks = request<SinkInfo>(*context, "чтение вывода приложения", [&](auto* collected) {
    return pa_context_get_sink_info_by_index(context->context(), stream.sink,
                                             &collect<pa_sink_info, SinkInfo, sinkInfo>,
                                             collected);
  });
  if (sinks.empty() || sinks.front().monitorSource.empty() ||
      !pa_sample_spec_valid(&stream.spec)) {
    throw InputStreamFormatError(stream.sink);
  }
  return std::make_unique<PulseCapture>(
      context, PulseCapture::Source{PulseCapture::Kind::application, sinks.front().monitorSource,
                                    floatFormat(stream.spec), stream.stream->objectID, name,
                                    false});
}

std::unique_ptr<AudioSubscription> PulseAudioSystem::watchInputDevices(
    std::function<void()> onChange) {
  try {
    return connection()->subscribe(
        [onChange = std::move(onChange)](pa_subscription_event_type_t type, std::uint32_t) {
          const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
          const auto kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
          const bool sourceCameOrWent =
              facility == PA_SUBSCRIPTION_EVENT_SOURCE && kind != PA_SUBSCRIPTION_EVENT_CHANGE;
          if (sourceCameOrWent || facility == PA_SUBSCRIPTION_EVENT_SERVER) onChange();
        });
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::unique_ptr<AudioSubscription> PulseAudioSystem::watchStreams(StreamHandler onEvent) {
  try {
    return connection()->subscribe(
        [onEvent = std::move(onEvent)](pa_subscription_event_type_t type, std::uint32_t index) {
          const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
          std::uint32_t objectID = index;
          if (facility == PA_SUBSCRIPTION_EVENT_SOURCE_OUTPUT) {
            objectID |= recordingStreamBit;
          } else if (facility != PA_SUBSCRIPTION_EVENT_SINK_INPUT) {
            return;
          }
          const bool changed =
              (type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_CHANGE;
          onEvent(changed ? StreamEvent::streamChanged : StreamEvent::listChanged, objectID);
        });
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace zandurex
