#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dictation/DictationLine.h"

namespace zandurex {

// What a hands-free dictation has written into its field so far and what
// still waits. Text that could not be written is never lost: it waits to go
// in with the next piece, and whatever still waits at the stop is handed to
// the user. Plain value; the controller's thread owns it.
struct SecretaryProgress {
  std::string fullText;  // everything written into the field
  std::int64_t insertedCount = 0;
  std::optional<std::string> pendingPiece;           // joined text not written yet
  std::optional<std::string> lastInsertedCharacter;  // last character written
  bool endInsertUnavailable = false;
  std::vector<std::string> heldForStop;  // pieces recognised while no field was known
  std::vector<DictationLine> secretaryLines;
  std::vector<DictationLine> pendingLines;
  // Seconds of speech that reached recognition (not the recording's length).
  double speechSeconds = 0;

  // After a write; answers whether it was the session's first.
  bool recordWrite(const DictationLine& line, const std::string& toAppend, const std::string& lastCharacter);
  // A piece that could not be written: `combined` already holds the text
  // that waited before it.
  void keepPending(std::string combined, const DictationLine& line);
  // What the user gets at a stop: the waiting text, then the held pieces,
  // joined; none when nothing waits. The parts stay until `handedOver`.
  std::optional<std::string> leftover() const;
  void handedOver();
};

// The text that must wait when a piece cannot be written now: the pending
// text joined after `lastInserted`, then the piece joined after that.
std::string textToPreserve(const std::optional<std::string>& pending, const std::string& piece,
                           const std::optional<std::string>& lastInserted);

}  // namespace zandurex
