#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zandurex {

// Records of finished activities handed to the usage reporter. Durations in
// seconds, characters as counts. Measurements only: no text ever.

struct DictationCounters {
  double seconds = 0;  // from the start of the recording to the end
  std::int64_t characters = 0;
  std::string mode;                           // usage mode name
  std::string language = "unknown";           // of the recognised speech
  std::optional<std::string> targetLanguage;  // for a translated dictation
  std::string preset;                         // style preset used
  double latency = 0;
  std::string model;  // recognition model, "" when none
  double recognizeElapsed = 0;
  double translateElapsed = 0;
  double styleElapsed = 0;
  bool tailTimedOut = false;
  std::optional<std::string> compute;  // compute unit of the recogniser
  bool wasInserted = false;
};

struct SecretaryCounters {
  double seconds = 0;
  double speechSeconds = 0;
  std::int64_t characters = 0;
  std::string language;
  double recognizeElapsed = 0;
  std::optional<std::string> compute;
};

struct SubtitlesCounters {
  double seconds = 0;
  std::int64_t characters = 0;
  std::string language;        // spoken
  std::string targetLanguage;  // of the subtitles
  double translateElapsed = 0;
};

struct HoverCounters {
  std::int64_t characters = 0;
  std::string language;
  std::string targetLanguage;
  double translateElapsed = 0;
};

enum class DictationFailureReason { noSpeech, modelLoad, cancelled };

// "no_speech", "model_load", "cancelled": the keys of the failure map.
std::string_view rawValue(DictationFailureReason reason);

struct DictationFailureCounters {
  DictationFailureReason reason = DictationFailureReason::noSpeech;
  std::string language = "unknown";
  std::string preset = "none";
  friend bool operator==(const DictationFailureCounters&, const DictationFailureCounters&) = default;
};

}  // namespace zandurex
