#pragma once

#include "audio/AudioActivityMonitor.h"
#include "audio/AudioSourceLister.h"
#include "audio/DictationMicrophoneCache.h"
#include "audio/PulseAudioSystem.h"
#include "audio/PulseOutputVolume.h"
#include "audio/SavedOutputVolumeFile.h"
#include "audio/SystemAudioFader.h"
#include "concurrency/MainQueue.h"
#include "concurrency/SerialExecutor.h"

namespace zandurex {

// The audio side of the running application: one connection to the sound
// server, the source lister, the dictation microphone cache, the output
// fader and the activity monitor. At launch it puts back an output volume
// that an earlier run lowered and never restored, and starts the activity
// monitor; at the end it restores a running fade at once. Main thread.
class AudioServices {
public:
    explicit AudioServices(MainQueue& mainQueue);
    ~AudioServices();

    AudioServices(const AudioServices&) = delete;
    AudioServices& operator=(const AudioServices&) = delete;

    AudioSystem& system() { return system_; }
    AudioSourceLister& lister() { return lister_; }
    DictationMicrophoneCache& microphones() { return microphones_; }
    SystemAudioFader& fader() { return fader_; }
    AudioActivityMonitor& activity() { return activity_; }

private:
    PulseAudioSystem system_;
    AudioSourceLister lister_;
    DictationMicrophoneCache microphones_;
    PulseOutputVolume outputVolume_;
    SavedOutputVolumeFile savedVolume_;
    SystemAudioFader fader_;
    SerialExecutor activityQueue_;
    AudioActivityMonitor activity_;
};

} // namespace zandurex
