#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Hotkeys/KeyComboRecorderView.h"
#include "hotkeys/KeyboardAccessibility.h"
#include "hotkeys/StoredHotkeyBinding.h"
#include "settings/ObserverToken.h"

class QComboBox;
class QLabel;
class QSpinBox;
class QToolButton;
class QVBoxLayout;

namespace zandurex {

// One trigger row of the settings: title and summary, and an editor that
// opens below it with the key recorder, the gesture menu, the time and the
// conflict and warning lines. Every change goes to `onRowChanged` at once;
// the row stores nothing itself. Main thread.
class HotkeyBindingRow : public QWidget {
 public:
  struct Content {
    TriggerRow row;
    std::vector<TriggerGesture> gestures;
    HotkeyBindings::Choices::Bounds timeRange;
    std::int64_t timeStep = 50;
    bool showsTime = false;
    bool showsImmediate = false;
    std::optional<std::string> tapDelayCaption;
    std::vector<std::string> conflicts;  // localised texts
    std::vector<std::string> warnings;   // localisation keys
    // Shown instead of the key, e.g. a double tap no key can express.
    std::optional<std::string> fallbackText;
  };

  // `accessibility` (may be null) adds the sticky and slow keys warnings
  // under a single modifier key.
  HotkeyBindingRow(const std::string& title, std::optional<std::string> help,
                   std::optional<KeyComboRecorderView::DoubleModifierRecording> doubleModifier,
                   std::function<void(const TriggerRow&)> onRowChanged, const KeyboardAccessibility* accessibility,
                   QWidget* parent = nullptr);

  void setContent(const Content& content);
  QString summary() const;
  KeyComboRecorderView& recorder() { return *recorder_; }
  QComboBox& gestureMenu() { return *gesture_; }
  QSpinBox& timeControl() { return *time_; }
  QStringList feedbackLines() const;

 private:
  void change(const std::function<void(TriggerRow&)>& edit);

  std::function<void(const TriggerRow&)> onRowChanged_;
  const KeyboardAccessibility* accessibility_;
  Content content_;
  bool updating_ = false;
  QLabel* summary_;
  QToolButton* toggle_;
  QWidget* editor_;
  KeyComboRecorderView* recorder_;
  QComboBox* gesture_;
  QSpinBox* time_;
  QWidget* feedback_;
  QVBoxLayout* feedbackLayout_;
};

// A row tied to one application hotkey of the bindings store; redrawn at
// every change of the store.
class StoredHotkeyBindingRow : public HotkeyBindingRow {
 public:
  StoredHotkeyBindingRow(const std::string& title, HotkeyBindingsStore& store, HotkeyAction action,
                         std::optional<std::string> undo, double doubleTapWindow,
                         const KeyboardAccessibility* accessibility, QWidget* parent = nullptr);

  void redraw();

 private:
  StoredHotkeyBinding binding_;
  ObserverToken storeChanges_;
};

}  // namespace zandurex
