#include "Audio/AudioServices.h"

#include <chrono>

#include "audio/AudioJournal.h"

namespace zandurex {

AudioServices::AudioServices(MainQueue& mainQueue)
    : lister_(AudioSourceLister::SystemCalls::live(system_)),
      microphones_(system_, mainQueue, DictationMicrophoneCache::liveFind(system_)),
      outputVolume_(system_),
      savedVolume_(SavedOutputVolumeFile::defaultPath()),
      fader_(outputVolume_, savedVolume_, mainQueue),
      activity_(AudioActivityMonitor::Backend::live(system_),
                [this](std::function<void()> task) { activityQueue_.post(std::move(task)); },
                mainQueue, std::chrono::seconds(10),
                [](std::string_view line) { AudioJournal::log(line); }) {
    fader_.restoreAfterPreviousRun();
    activity_.start();
}

AudioServices::~AudioServices() { fader_.restoreImmediately(); }

} // namespace zandurex
