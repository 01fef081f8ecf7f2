#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "hotkeys/HotkeyCenter.h"
#include "input/ActiveKeyboardTap.h"
#include "input/X11ActiveKeyboardTap.h"
#include "triggers/SpaceVoiceSignals.h"
#include "triggers/TriggerAdapter.h"

namespace zandurex {

// Which key-capturing adapter serves which trigger key: the hot-key adapter
// for keys the desktop can grab as shortcuts, the listening tap for
// modifiers, Caps Lock, fn combinations and allowed bare keys, the active tap
// for the Space bar.
struct TriggerAdapterSetup {
  using ListeningFactory = std::function<std::shared_ptr<TriggerAdapter>(
      const std::vector<TriggerBinding>& bindings, const std::optional<TriggerKeyID>& sendKey,
      std::function<double()> clock, std::function<void()> onTapDisabled)>;

  std::shared_ptr<SpaceVoiceSignals> voiceSignals;  // a quiet one is made when absent
  ListeningFactory makeListeningAdapter;       // replaces the built-in listening tap when set
  ActiveKeyboardTap::Factory makeActiveTap = &X11ActiveKeyboardTap::open;
  std::function<void()> onCarbonPress;  // main thread
  std::function<void()> onTapDisabled;
  std::function<void(bool)> onRecordingChange;

  enum class KeyClass { carbon, listening, character };
  static std::optional<KeyClass> keyClass(const TriggerKeyID& key);

  // New, unstarted adapters for the configuration, in the order hot-key,
  // listening, active, each only when needed. `blocked` names the actions
  // secure input blocks.
  std::vector<std::shared_ptr<TriggerAdapter>> makeAdapters(const GestureConfig& config,
                                                            const std::set<GestureActionID>& blocked,
                                                            HotkeyCenter& center, std::function<double()> clock,
                                                            std::function<void()> onTapDisabled) const;
};

}  // namespace zandurex
