#pragma once

#include <compare>
#include <string>

#include "app/Uuid.h"

namespace zandurex {

// Who asks for recognition; dictation is served first within each kind of work.
enum class RecognitionConsumer { dictation, meeting, subtitles };

// One live audio source: the dictation controller, one meeting channel, one
// subtitle session. Each draws a fresh random value.
struct RecognitionChannelID {
  std::string value;

  static RecognitionChannelID random() { return {newUuidString()}; }
  friend auto operator<=>(const RecognitionChannelID&, const RecognitionChannelID&) = default;
};

// A claimed final recognition: the issuing scheduler's identity and a value
// drawn fresh for each claim.
struct RecognitionFinalTicket {
  std::string scheduler;
  std::string value;

  friend auto operator<=>(const RecognitionFinalTicket&, const RecognitionFinalTicket&) = default;
};

}  // namespace zandurex
