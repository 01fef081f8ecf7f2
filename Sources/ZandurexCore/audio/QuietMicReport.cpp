#include "audio/QuietMicReport.h"

#include <cmath>
#include <cstdio>

#include "audio/AudioJournal.h"

namespace zandurex {

void QuietMicReport::present(const QuietMicCheck::Verdict& verdict,
                             TemporaryMessageShowing& panel, std::string_view who,
                             const std::optional<std::string>& preferredUID,
                             DictationMicrophoneCache& microphones, const QuietMicTexts& texts) {
  std::string loudness = "нет";
  if (verdict.loudnessDecibels) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f дБ", *verdict.loudnessDecibels);
    loudness = text;
  }
  if (!verdict.quiet) {
    AudioJournal::log(std::string(who) + ": громкость речи " + loudness);
    return;
  }

  const InputDeviceInfo device = microphones.deviceInfo(preferredUID, texts.unknownDevice);
  std::optional<int> percent;
  if (device.volume) percent = static_cast<int>(std::lround(*device.volume * 100));
  const std::string volume = percent ? std::to_string(*percent) + "%" : "нет";
  AudioJournal::log(std::string(who) + ": микрофон тихий — " + device.name + ", речь " +
                    loudness + ", вход " + volume);
  panel.showTemporaryRawMessage(
      percent ? texts.withVolume(device.name, *percent) : texts.withoutVolume(device.name),
      messageSeconds);
}

}  // namespace zandurex
