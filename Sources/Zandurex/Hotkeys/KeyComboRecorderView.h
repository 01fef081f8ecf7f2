#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hotkeys/DoubleModifierCapture.h"
#include "hotkeys/SystemShortcut.h"
#include "hotkeys/TriggerKeyCapture.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;

namespace zandurex {

class SystemShortcutOverrides;

// The control that records the key of a dictation trigger or an application
// hotkey. A click starts a recording: the keyboard is grabbed for this
// window, every application hotkey is suspended, and the next key press,
// modifier gesture or (when offered) double tap becomes the key. Modifier
// sides come from the native key codes. It edits one key through
// `onKeyChanged` and never writes a store. Main thread.
class KeyComboRecorderView : public QWidget {
 public:
  struct DoubleModifierRecording {
    double window = 0;  // seconds
    std::function<void(const std::string& kind)> apply;
  };

  struct Options {
    std::optional<std::string> fallbackText;
    std::optional<DoubleModifierRecording> doubleModifier;
    bool allowsClear = true;
    std::optional<std::string> accessibilityTitle;
    std::function<void(const std::optional<TriggerKeyID>&)> onKeyChanged;
    std::function<void()> onRecordingCancelled;
    // The desktop's own shortcuts, suspended while recording; may be null.
    SystemShortcutOverrides* overrides = nullptr;
    // Asks whether the desktop shortcuts a recorded combination collides
    // with may be overridden; without it nothing is overridden.
    std::function<bool(const KeyCombo&, const std::vector<SystemShortcut>&)> confirmOverride;
  };

  KeyComboRecorderView(std::optional<TriggerKeyID> key, Options options, QWidget* parent = nullptr);
  ~KeyComboRecorderView() override;

  const std::optional<TriggerKeyID>& triggerKey() const { return key_; }
  void setTriggerKey(std::optional<TriggerKeyID> key);
  void setHasConflict(bool hasConflict);
  void setFallbackText(std::optional<std::string> fallbackText);
  bool isRecording() const { return recording_; }
  // The caption under the control: the last refusal, else the key's warning.
  QString caption() const;
  QString displayText() const;

  void startRecording();
  void cancelRecording();
  void clearKey();
  void setAnySide(bool anySide);

  // Escape alone and Caps Lock in any form earn a warning under a stored key.
  static std::optional<std::string> systemKeyWarning(const TriggerKeyID& key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void stopRecording();
  // True when the event is swallowed.
  bool handle(QKeyEvent* event);
  void act(const TriggerKeyCapture::Answer& answer);
  void recordTrigger(const TriggerKeyID& key);
  void finishTrigger(const TriggerKeyID& key);
  void commit(std::optional<TriggerKeyID> key);
  void refresh();

  std::optional<TriggerKeyID> key_;
  Options options_;
  bool hasConflict_ = false;
  bool recording_ = false;
  TriggerKeyCapture capture_;
  DoubleModifierCapture doubleCapture_;
  ModifierKeySet held_;
  std::optional<std::string> issue_;
  std::optional<ModifierKey> lastPhysicalSide_;
  QPushButton* keyButton_;
  QToolButton* clearButton_;
  QCheckBox* anySide_;
  QLabel* caption_;
  QTimer* safetyStop_;
  QTimer* pendingModifier_;
  std::optional<TriggerKeyID> pendingKey_;
  QMetaObject::Connection stateConnection_;
};

}  // namespace zandurex
