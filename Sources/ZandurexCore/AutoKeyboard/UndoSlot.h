#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "AutoKeyboard/TextEdit.h"

namespace zandurex {

// The one undo record of the layout corrector's last fix.
struct UndoSlot {
  TextEdit edit;  // undoes the fix: deletes it and types what the user had typed
  TextEdit redo;  // applies the fix again
  bool undone = false;
  std::string trailing;  // up to 3 characters typed right after the fix
  double createdAt = 0;  // seconds of uptime when made or last flipped
  std::optional<std::int32_t> appPID;
  std::optional<std::int64_t> fieldIdentity;
  bool insideWord = false;
  bool fromTemplatePicker = false;

  friend bool operator==(const UndoSlot&, const UndoSlot&) = default;
};

}  // namespace zandurex
