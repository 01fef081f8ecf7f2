#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hotkeys/TriggerRow.h"
#include "settings/values/KeyCombo.h"

namespace zandurex {

// The ten application hotkeys, each bound to a TriggerRow. All rules,
// defaults and limits are the core's; this side builds requests and reads
// answers. Synchronous, any thread.
using HotkeyBindingSet = std::map<GestureActionID, TriggerRow>;

// One conflict the core reports: the entry named and why.
struct HotkeyBindingConflict {
  GestureActionID action;
  std::string reason;  // "duplicateKeyGesturePair", "doubleModifierUndo", …

  friend bool operator==(const HotkeyBindingConflict&, const HotkeyBindingConflict&) = default;
};

class HotkeyBindings {
 public:
  HotkeyBindings() = delete;

  // The combinations that older settings keep in their own places.
  struct Legacy {
    struct Undo {
      KeyCombo combo;
      std::optional<std::string> kind;  // "doubleShift", "doubleCommand", "doubleOption", "combo"
      friend bool operator==(const Undo&, const Undo&) = default;
    };

    KeyCombo comboForCopyLastDictation;
    KeyCombo comboForReportLastDictation;
    KeyCombo startStopCombo;
    KeyCombo hotkey;
    KeyCombo comboForToggle;
    std::optional<HoverModifiers> modifiers;
    KeyCombo toggleCombo;
    Undo undo;
    KeyCombo convertSelectionCombo;

    // The older fields that mirror a binding set; `undoKind` is copied as is.
    static Legacy mirroring(const HotkeyBindingSet& bindings, std::optional<std::string> undoKind);

    JSONValue encoded() const;
    friend bool operator==(const Legacy&, const Legacy&) = default;
  };

  // What the rest of the system contributes to a conflict check.
  struct Context {
    std::optional<std::string> undoKind;
    bool smartKeyboardVisible = false;
    bool keyboardReportActive = false;
    std::optional<TriggerKeyID> appleDictation;
    bool globePress = false;
    bool stickyKeysShortcut = false;
  };

  struct LegacyShortcut {
    GestureActionID action;
    KeyCombo combo;
  };

  struct ConflictInput {
    HotkeyBindingSet bindings;
    std::optional<JSONValue> triggers;  // the dictation trigger table as the core writes it
    Context context;
    std::vector<LegacyShortcut> legacyShortcuts;

    JSONValue encoded(const std::optional<GestureActionID>& checking) const;
  };

  // What the settings may offer; every member is required in the answer.
  struct Choices {
    struct Action {
      enum class Kind { once, toggle, whileHeld };
      std::string id;
      Kind kind = Kind::once;
      std::vector<TriggerKeyID::Kind> keyKinds;
      GestureActionID action() const { return GestureActionID{id}; }
      friend bool operator==(const Action&, const Action&) = default;
    };
    struct Bounds {
      std::int64_t min = 0;
      std::int64_t max = 0;
      friend bool operator==(const Bounds&, const Bounds&) = default;
    };

    std::vector<Action> actions;
    std::vector<TriggerGesture> gestures;
    std::vector<std::uint32_t> functionKeyCodes;
    Bounds row;
    std::int64_t step = 0;
    // The delay of a tap whose key also serves a tap-then-hold binding.
    std::int64_t tapDelayMs = 0;
    KeyCombo keyboardReportCombo;
  };

  // Without a tap gap, the default choices, fetched once per process.
  static const Choices& defaultChoices();
  static Choices choices(std::optional<std::int64_t> tapGapMs);

  static const GestureActionID& hoverHoldAction();
  static const GestureActionID& keyboardUndoAction();

  // The set of a fresh installation.
  static HotkeyBindingSet defaults();
  // The canonical set from the stored file text and the older fields; without
  // either, the defaults. Throws CoreBridge::Failure for a file that is not
  // UTF-8 or that the core refuses, TriggerKeyID::DecodeError for an answer
  // of another shape.
  static HotkeyBindingSet decode(const std::optional<std::string>& file, const std::optional<Legacy>& legacy);
  // The canonical text the file holds. Throws CoreBridge::Failure.
  static std::string encode(const HotkeyBindingSet& bindings);
  // Reads such text back without asking the core. Throws
  // TriggerKeyID::DecodeError or JSONValue::DecodeError.
  static HotkeyBindingSet readCanonical(const std::string& text);
  // With `checking`, only the counterparts of that action.
  static std::vector<HotkeyBindingConflict> conflicts(const ConflictInput& input,
                                                      const std::optional<GestureActionID>& checking);

  static JSONValue encodedSet(const HotkeyBindingSet& bindings);
};

}  // namespace zandurex
