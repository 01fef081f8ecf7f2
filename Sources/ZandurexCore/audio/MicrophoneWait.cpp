#include "audio/MicrophoneWait.h"

#include <cstdint>
#include <cstdio>

#include "audio/AudioJournal.h"

namespace zandurex {

namespace {

bool isUnicodeWhitespace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

// The code point at text[at] and its length in bytes; a malformed byte reads
// as itself (one byte), which is never whitespace above U+007F.
std::pair<char32_t, std::size_t> decode(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                   : (lead >> 3) == 0x1E   ? 4
                                                           : 1;
  if (at + length > text.size()) length = 1;
  if (length == 1) return {lead, 1};
  char32_t c = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return {lead, 1};
    c = (c << 6) | (next & 0x3F);
  }
  return {c, length};
}

}  // namespace

bool MicrophoneWait::feed(std::span<const float> samples) {
  if (hasHeardSound_) return false;
  for (const float sample : samples) {
    // NaN compares unequal to 0 and counts as sound; -0.0 compares equal.
    if (!(sample == 0.0f)) {
      hasHeardSound_ = true;
      return true;
    }
  }
  return false;
}

std::string MicrophoneWait::cleanedDeviceName(std::string_view name) {
  std::string cleaned;
  bool gap = false;  // whitespace seen since the last kept character
  for (std::size_t at = 0; at < name.size();) {
    const auto [c, length] = decode(name, at);
    if (isUnicodeWhitespace(c)) {
      gap = true;
    } else {
      if (gap && !cleaned.empty()) cleaned += ' ';
      gap = false;
      cleaned.append(name.substr(at, length));
    }
    at += length;
  }
  return cleaned;
}

void MicrophoneWaitSession::heardFirstSound(ListeningIndicator& indicator, std::string_view who,
                                            double now) {
  if (!isActive || !device) return;
  isActive = false;
  indicator.markListening();
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", now - pressedAt);
  AudioJournal::log(std::string(who) + ": первый звук с микрофона через " + seconds +
                    " с после нажатия — " + device->name + ", " +
                    (device->isBluetooth ? "Bluetooth" : "обычный вход"));
}

}  // namespace zandurex
