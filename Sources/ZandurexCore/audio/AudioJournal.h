#pragma once

#include <string_view>

namespace zandurex {

// Where the audio components write their diagnostic journal lines. Lines go
// to the system log under the category "audio" until the diagnostic journal
// takes them over; they never hold anything the user said or typed.
class AudioJournal {
 public:
  AudioJournal() = delete;

  static constexpr std::string_view category = "audio";

  static void log(std::string_view message);
};

}  // namespace zandurex
