#include "audio/AudioSourceLister.h"

#include <algorithm>

#include "audio/AudioBoundary.h"
#include "audio/AudioJournal.h"
#include "audio/AudioSourceListRules.h"
#include "audio/DictationMicrophone.h"

namespace zandurex {

namespace {

template <class List>
List refusedOnFailure(const std::function<List()>& list) {
  try {
    return list();
  } catch (const std::exception& error) {
    throw SystemFailure::refused(error.what());
  }
}

}  // namespace

AudioSourceLister::SystemCalls AudioSourceLister::SystemCalls::live(AudioSystem& system) {
  SystemCalls calls;
  calls.inputDevices = [&system] { return listInputDevices(system); };
  calls.applications = [&system] {
    std::vector<AudioSource> sources;
    for (auto& row : listApplications(system)) sources.push_back(std::move(row.source));
    return sources;
  };
  calls.microphonePermission = [&system] { return system.microphonePermission(); };
  calls.openApplication = [&system](const std::string& bundlePath, const std::string& name)
      -> std::unique_ptr<AudioCapturing> { return system.openApplication(bundlePath, name); };
  calls.openInputDevice =
      [&system](const std::string& uid) -> std::unique_ptr<AudioCapturing> {
    return system.openInputDevice(uid, system.deviceID(uid));
  };
  calls.openKnownInputDevice = [&system](const std::string& uid, std::uint32_t deviceID)
      -> std::unique_ptr<AudioCapturing> { return system.openInputDevice(uid, deviceID); };
  return calls;
}

std::vector<AudioSource> AudioSourceLister::inputDevices() {
  return refusedOnFailure(calls_.inputDevices);
}

std::vector<AudioSource> AudioSourceLister::applications() {
  return refusedOnFailure(calls_.applications);
}

std::unique_ptr<AudioCapturing> AudioSourceLister::open(const AudioSource& source) {
  switch (source.kind()) {
    case AudioSource::Kind::application:
      try {
        return calls_.openApplication(source.identifier(), source.displayName());
      } catch (...) {
        throw AudioBoundary::failureOpeningApplication(std::current_exception());
      }
    case AudioSource::Kind::inputDevice:
      if (calls_.microphonePermission() == PermissionState::denied) {
        throw SystemFailure::notPermitted(SystemPermission::microphone);
      }
      try {
        return calls_.openInputDevice(source.identifier());
      } catch (...) {
        throw AudioBoundary::failureOpeningInputDevice(std::current_exception());
      }
    case AudioSource::Kind::systemOutput:
      break;
  }
  throw SystemFailure::notAvailable("звук всей машины не слушается: есть захват отдельного приложения");
}

std::optional<std::string> AudioSourceLister::resolvedDictationInputUID(
    const std::optional<std::string>& preferred, bool logsFallback) const {
  if (!preferred || preferred->empty()) return std::nullopt;
  std::vector<AudioSource> devices;
  try {
    devices = calls_.inputDevices();
  } catch (...) {
    // A failed listing counts as no devices.
  }
  std::vector<std::string> uids;
  for (const auto& device : devices) {
    if (device.kind() == AudioSource::Kind::inputDevice) uids.push_back(device.identifier());
  }
  auto resolved = DictationMicrophone::resolvedUID(preferred, uids);
  if (!resolved && logsFallback) {
    AudioJournal::log("надиктовка: выбранный микрофон недоступен — беру системный");
  }
  return resolved;
}

std::vector<AudioSource> AudioSourceLister::listInputDevices(AudioSystem& system) {
  std::vector<AudioSource> sources;
  for (const auto& device : system.devices()) {
    if (device.isMonitor || device.inputChannels == 0 || device.uid.empty()) continue;
    sources.push_back(AudioSource::inputDevice(device.uid, device.name.value_or(device.uid)));
  }
  return orderedMicrophones(sources, ownDevicePrefix);
}

std::vector<ListedApplication> AudioSourceLister::listApplications(AudioSystem& system) {
  std::vector<ListedApplication> rows;
  for (const auto& entry : processEntries(system)) {
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const ListedApplication& row) {
      return row.source.identifier() == entry.bundlePath;
    });
    if (row == rows.end()) {
      rows.push_back({AudioSource::application(entry.bundlePath, entry.appName), entry.isPlaying});
    } else {
      row->isPlaying = row->isPlaying || entry.isPlaying;
    }
  }
  return orderedApplications(rows);
}

std::vector<AudioSourceLister::ProcessEntry> AudioSourceLister::processEntries(
    AudioSystem& system) {
  return system.streams();
}

std::vector<std::uint32_t> AudioSourceLister::processObjects(AudioSystem& system,
                                                            const std::string& bundlePath) {
  std::vector<std::uint32_t> objects;
  try {
    for (const auto& entry : system.streams()) {
      if (entry.bundlePath == bundlePath) objects.push_back(entry.objectID);
    }
  } catch (...) {
    return {};
  }
  return objects;
}

AudioSourceLister::AudioActivity AudioSourceLister::audioActivity(
    const std::vector<ProcessEntry>& entries) {
  AudioActivity activity;
  for (const auto& entry : entries) {
    bool& playing = activity.playingByBundle[entry.bundlePath];
    playing = playing || entry.isPlaying;
    if (entry.isCapturing) activity.capturingBundles.insert(entry.bundlePath);
  }
  return activity;
}

std::vector<AudioSource> AudioSourceLister::orderedMicrophones(
    const std::vector<AudioSource>& sources, std::string_view ownPrefix) {
  std::vector<AudioSourceListRules::Microphone> devices;
  for (const auto& source : sources) {
    if (source.kind() == AudioSource::Kind::inputDevice) {
      devices.push_back({source.displayName(), source.identifier()});
    }
  }
  std::vector<AudioSource> ordered;
  for (auto& device :
       AudioSourceListRules::orderedMicrophones(std::move(devices), std::string(ownPrefix))) {
    ordered.push_back(AudioSource::inputDevice(std::move(device.uid), std::move(device.name)));
  }
  return ordered;
}

std::vector<ListedApplication> AudioSourceLister::orderedApplications(
    const std::vector<ListedApplication>& rows) {
  std::vector<AudioSourceListRules::Application> applications;
  for (const auto& row : rows) {
    if (row.source.kind() == AudioSource::Kind::application) {
      applications.push_back({row.source.displayName(), row.source.identifier(), row.isPlaying});
    }
  }
  std::vector<ListedApplication> ordered;
  for (auto& application :
       AudioSourceListRules::orderedApplications(std::move(applications))) {
    ordered.push_back({AudioSource::application(std::move(application.bundlePath),
                                                std::move(application.name)),
                       application.isPlaying});
  }
  return ordered;
}

}  // namespace zandurex
