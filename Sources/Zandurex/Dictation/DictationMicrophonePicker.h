#pragma once

#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

#include "audio/AudioSourceLister.h"
#include "audio/AudioSystem.h"

namespace zandurex {

// The dictation settings' microphone picker: the system default, the present
// input devices, and a stored device that is absent shown as disconnected.
// Reloads its devices each time it is shown. Main thread.
class DictationMicrophonePicker : public QWidget {
public:
    struct Texts {
        QString title;            // "settings.dictation.microphone"
        QString systemDefault;    // "settings.dictation.microphone.system", %1: the device
        QString disconnected;     // "settings.dictation.microphone.disconnected"
        QString unknownDevice;    // "hud.quietMicrophoneUnknown"
        QString hint;             // "settings.dictation.microphone.hint"
    };

    // readChoice gives the stored choice; writeChoice stores a new one (no
    // value: the system default) and warms the dictation microphone cache.
    DictationMicrophonePicker(AudioSystem& system, AudioSourceListing& lister, Texts texts,
                              std::function<std::optional<std::string>()> readChoice,
                              std::function<void(std::optional<std::string>)> writeChoice,
                              QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reload();

    AudioSystem& system_;
    AudioSourceListing& lister_;
    Texts texts_;
    std::function<std::optional<std::string>()> readChoice_;
    std::function<void(std::optional<std::string>)> writeChoice_;
    QComboBox* choices_;
    bool reloading_ = false;
};

} // namespace zandurex
