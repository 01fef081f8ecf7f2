#pragma once

#include <string>

#include "dictation/SecretaryProgress.h"
#include "dictation/SecretaryTargetTracker.h"

namespace zandurex {

// What became of one piece at the field, and what the controller still has
// to do: paste it, keep it waiting, or stop the session.
struct SecretaryWritePlan {
  enum class Kind {
    nothing,  // the piece adds nothing after joining
    written,  // in the field at its end
    paste,    // the field has the focus: the controller pastes `toAppend`
    waiting,  // not written: `combined` waits for the next piece or the stop
    gone,     // the application went: `combined` waits, the session stops
  };
  enum class Wait { none, secureInput, focusLost };

  Kind kind = Kind::nothing;
  Wait wait = Wait::none;
  std::string toAppend;
  std::string lastCharacter;
  // The waiting text joined with this piece, kept when the piece is not written.
  std::string combined;
  // The field refused the direct end write for the first time this session.
  bool endWriteRefused = false;
  // For a paste: the caret is not at the end yet, a key must move it there.
  bool caretNeedsKey = false;
  // For a paste: the caret was moved to the end through the field.
  bool caretMovedByField = false;
  // For a write the focus did not allow: where the focus was.
  std::string focusReport;
};

// Writes one piece at the end of the tracker's field, in this order: a direct
// write at the end that leaves the user's selection alone; with the field
// focused, the caret to the end for the controller's paste; otherwise an
// append to the field's value. While Command is held the piece goes to the
// caret by paste. Blocks: run it on the accessibility queue.
SecretaryWritePlan writeSecretaryPiece(SecretaryTargetTracker& tracker, const SecretaryProgress& progress,
                                       const std::string& text, bool commandHeld, bool secureInput);

}  // namespace zandurex
