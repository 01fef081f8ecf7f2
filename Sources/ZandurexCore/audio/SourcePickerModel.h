#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "audio/AudioSource.h"

namespace zandurex {

// Which rows of the source picker are checked and enabled, for live
// subtitles (one chosen source) or a recording meeting (its application and
// microphone). Sources are matched by their identity (case and bundle path
// or UID), so a source whose name changed since it was chosen stays ticked.
struct SourcePickerModel {
  struct Subtitles {
    std::optional<AudioSource> selected;
    bool operator==(const Subtitles&) const = default;
  };
  struct Meeting {
    std::string applicationBundlePath;
    std::optional<std::string> microphoneUID;  // none: recording without a microphone
    bool operator==(const Meeting&) const = default;
  };
  using Mode = std::variant<Subtitles, Meeting>;

  struct Row {
    AudioSource source;
    bool isChecked = false;
    bool isEnabled = true;
    bool operator==(const Row&) const = default;
  };

  // The picker's row for using no microphone.
  struct Mark {
    bool isChecked = false;
    bool isEnabled = false;
    bool operator==(const Mark&) const = default;
  };

  SourcePickerModel(const std::vector<AudioSource>& applications,
                    const std::vector<AudioSource>& microphones, const Mode& mode);

  std::vector<Row> applications;
  std::vector<Row> microphones;
  Mark noMicrophone;

  bool operator==(const SourcePickerModel&) const = default;
};

// Same case and same bundle path or UID (or name, for the system output).
bool sameSourceIdentity(const AudioSource& a, const AudioSource& b);

}  // namespace zandurex
