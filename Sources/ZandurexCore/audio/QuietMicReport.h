#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "audio/DictationMicrophoneCache.h"
#include "audio/QuietMicCheck.h"

namespace zandurex {

// The HUD panel as the quiet-microphone report uses it: shows an already
// localised text for a while, then returns to its status.
class TemporaryMessageShowing {
 public:
  virtual ~TemporaryMessageShowing() = default;
  virtual void showTemporaryRawMessage(const std::string& text, double seconds) = 0;
};

// The localised texts of the report.
struct QuietMicTexts {
  // "hud.quietMicrophone" filled with the device name and the volume percent.
  std::function<std::string(const std::string& deviceName, int volumePercent)> withVolume;
  // "hud.quietMicrophoneNoVolume" filled with the device name.
  std::function<std::string(const std::string& deviceName)> withoutVolume;
  // "hud.quietMicrophoneUnknown".
  std::string unknownDevice;
};

// Turns a quiet-microphone verdict into a journal line and, when the
// microphone is quiet, a six-second HUD message naming the device and its
// input volume. Main thread; never fails.
class QuietMicReport {
 public:
  QuietMicReport() = delete;

  static constexpr double messageSeconds = 6;

  static void present(const QuietMicCheck::Verdict& verdict, TemporaryMessageShowing& panel,
                      std::string_view who, const std::optional<std::string>& preferredUID,
                      DictationMicrophoneCache& microphones, const QuietMicTexts& texts);
};

}  // namespace zandurex
