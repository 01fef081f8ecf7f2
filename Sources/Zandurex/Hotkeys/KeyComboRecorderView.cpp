#include "Hotkeys/KeyComboRecorderView.h"

#include "Hotkeys/TriggerKeySelectionMenu.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "hotkeys/HotkeyBindingLabel.h"
#include "hotkeys/HotkeyRecordingState.h"
#include "hotkeys/KeyComboText.h"
#include "hotkeys/SystemShortcut.h"
#include "hotkeys/SystemShortcutOverrides.h"
#include "keyboard/MacKeyCodes.h"
#include "localization/Localization.h"

namespace zandurex {
namespace {

constexpr int safetyStopMs = 30'000;

// The cancel action of the recorder that records now: starting another one
// cancels it.
std::function<void()>& activeRecorderCancel() {
  static std::function<void()> cancel;
  return cancel;
}

QString text(const std::string& value) { return QString::fromStdString(value); }

HoverModifiers modifiersOf(Qt::KeyboardModifiers modifiers) {
  std::int64_t raw = 0;
  if (modifiers & Qt::ControlModifier) raw |= HoverModifiers::control;
  if (modifiers & Qt::AltModifier) raw |= HoverModifiers::option;
  if (modifiers & Qt::ShiftModifier) raw |= HoverModifiers::shift;
  if (modifiers & Qt::MetaModifier) raw |= HoverModifiers::command;
  return HoverModifiers{raw};
}

// The remembered side when it belongs to the group, else the left side.
ModifierKey singleSide(ModifierGroup group, std::optional<ModifierKey> remembering) {
  return remembering && groupContains(group, *remembering) ? *remembering : leftSideOf(group);
}

bool delaysForDoubleTap(const TriggerKeyID& key) {
  if (key.kind() != TriggerKeyID::Kind::modifier) return false;
  const auto group = groupOf(key.side());
  return group == ModifierGroup::shift || group == ModifierGroup::command || group == ModifierGroup::option;
}

}  // namespace

KeyComboRecorderView::KeyComboRecorderView(std::optional<TriggerKeyID> key, Options options, QWidget* parent)
    : QWidget(parent),
      key_(std::move(key)),
      options_(std::move(options)),
      keyButton_(new QPushButton(this)),
      clearButton_(new QToolButton(this)),
      anySide_(new QCheckBox(text(L("settings.dictation.trigger.anySide")), this)),
      caption_(new QLabel(this)),
      safetyStop_(new QTimer(this)),
      pendingModifier_(new QTimer(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(2);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  row->addWidget(keyButton_);
  row->addWidget(clearButton_);
  layout->addLayout(row);
  // Keys may also be picked by name; a chosen key is committed like a pressed one.
  using enum ModifierKey;
  auto* choose = new QToolButton(this);
  choose->setPopupMode(QToolButton::InstantPopup);
  choose->setMenu(new TriggerKeySelectionMenu(
      {leftControl, rightControl, leftOption, rightOption, leftShift, rightShift, leftCommand, rightCommand, fn},
      {HoverModifiers{HoverModifiers::control}, HoverModifiers{HoverModifiers::option},
       HoverModifiers{HoverModifiers::shift}, HoverModifiers{HoverModifiers::command},
       HoverModifiers{HoverModifiers::function}},
      [this](const TriggerKeyID& key) { finishTrigger(key); }, choose));
  choose->setText(choose->menu()->title());
  layout->addWidget(choose, 0, Qt::AlignRight);
  layout->addWidget(anySide_, 0, Qt::AlignRight);
  layout->addWidget(caption_, 0, Qt::AlignRight);
  caption_->setWordWrap(true);
  keyButton_->setCursor(Qt::PointingHandCursor);
  clearButton_->setCursor(Qt::PointingHandCursor);
  clearButton_->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
  clearButton_->setToolTip(text(L("keyCombo.clearHelp")));
  clearButton_->setAccessibleName(clearButton_->toolTip());
  anySide_->setToolTip(text(L("settings.dictation.trigger.recordSideHelp")));
  safetyStop_->setSingleShot(true);
  safetyStop_->setInterval(safetyStopMs);
  pendingModifier_->setSingleShot(true);

  connect(keyButton_, &QPushButton::clicked, this, [this] { recording_ ? cancelRecording() : startRecording(); });
  connect(clearButton_, &QToolButton::clicked, this, [this] { clearKey(); });
  connect(anySide_, &QCheckBox::clicked, this, [this](bool checked) { setAnySide(checked); });
  connect(safetyStop_, &QTimer::timeout, this, [this] { cancelRecording(); });
  connect(pendingModifier_, &QTimer::timeout, this, [this] {
    if (const auto key = std::exchange(pendingKey_, std::nullopt)) finishTrigger(*key);
  });
  refresh();
}

KeyComboRecorderView::~KeyComboRecorderView() { stopRecording(); }

void KeyComboRecorderView::setTriggerKey(std::optional<TriggerKeyID> key) {
  key_ = std::move(key);
  refresh();
}

void KeyComboRecorderView::setFallbackText(std::optional<std::string> fallbackText) {
  options_.fallbackText = std::move(fallbackText);
  refresh();
}

void KeyComboRecorderView::setHasConflict(bool hasConflict) {
  hasConflict_ = hasConflict;
  refresh();
}

std::optional<std::string> KeyComboRecorderView::systemKeyWarning(const TriggerKeyID& key) {
  const auto combo = KeyComboText::shortcutCombo(key);
  if (!combo.keyCode) return std::nullopt;
  if (*combo.keyCode == TriggerKeyCapture::escapeKeyCode && key.kind() == TriggerKeyID::Kind::key)
    return "settings.hotkey.binding.escapeWarning";
  if (*combo.keyCode == TriggerKeyCapture::capsLockKeyCode) return "settings.dictation.trigger.capsLock";
  return std::nullopt;
}

QString KeyComboRecorderView::displayText() const {
  if (options_.fallbackText) return text(*options_.fallbackText);
  if (!key_) return text(L("keyCombo.notSet"));
  return text(HotkeyBindingLabel::keyText(*key_));
}

QString KeyComboRecorderView::caption() const {
  if (issue_) return text(L(*issue_));
  if (key_)
    if (const auto warning = systemKeyWarning(*key_)) return text(L(*warning));
  return {};
}

void KeyComboRecorderView::refresh() {
  keyButton_->setText(recording_ ? text(L("settings.dictation.trigger.recordPrompt")) : displayText());
  keyButton_->setAccessibleName(recording_ ? keyButton_->text()
                                           : text(options_.accessibilityTitle.value_or(displayText().toStdString())));
  keyButton_->setStyleSheet(hasConflict_ && !recording_ ? "color: red" : "");
  clearButton_->setVisible(options_.allowsClear && (key_ || options_.fallbackText));
  anySide_->setVisible(key_ && key_->modifierGroup());
  anySide_->setChecked(key_ && key_->kind() == TriggerKeyID::Kind::modifierAnySide);
  caption_->setText(caption());
  caption_->setVisible(!caption_->text().isEmpty());
}

void KeyComboRecorderView::startRecording() {
  if (recording_) return;
  if (auto cancelOther = std::exchange(activeRecorderCancel(), nullptr)) cancelOther();
  activeRecorderCancel() = [this] { cancelRecording(); };
  HotkeyRecordingState::begin();
  recording_ = true;
  issue_.reset();
  capture_ = TriggerKeyCapture{};
  held_ = {};
  doubleCapture_ = options_.doubleModifier ? DoubleModifierCapture(options_.doubleModifier->window)
                                           : DoubleModifierCapture();
  qApp->installEventFilter(this);
  // Keys reach this window, not the desktop's own shortcuts or other clients.
  keyButton_->grabKeyboard();
  if (options_.overrides) options_.overrides->suspendForRecording();
  stateConnection_ = connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state != Qt::ApplicationActive) cancelRecording();
  });
  safetyStop_->start();
  refresh();
}

void KeyComboRecorderView::stopRecording() {
  if (!recording_) return;
  activeRecorderCancel() = nullptr;
  HotkeyRecordingState::end();
  recording_ = false;
  issue_.reset();
  qApp->removeEventFilter(this);
  keyButton_->releaseKeyboard();
  disconnect(stateConnection_);
  safetyStop_->stop();
  pendingModifier_->stop();
  pendingKey_.reset();
  if (options_.overrides) options_.overrides->resumeAfterRecording();
  refresh();
}

void KeyComboRecorderView::cancelRecording() {
  if (!recording_) return;
  stopRecording();
  if (options_.onRecordingCancelled) options_.onRecordingCancelled();
}

void KeyComboRecorderView::hideEvent(QHideEvent* event) {
  cancelRecording();
  QWidget::hideEvent(event);
}

void KeyComboRecorderView::clearKey() {
  if (pendingKey_) stopRecording();
  issue_.reset();
  commit(std::nullopt);
}

void KeyComboRecorderView::setAnySide(bool anySide) {
  if (!key_) return;
  if (anySide && key_->kind() == TriggerKeyID::Kind::modifier && groupOf(key_->side())) {
    lastPhysicalSide_ = key_->side();
    commit(TriggerKeyID::modifierAnySide(*groupOf(key_->side())));
  } else if (!anySide && key_->kind() == TriggerKeyID::Kind::modifierAnySide) {
    commit(TriggerKeyID::modifier(singleSide(key_->group(), lastPhysicalSide_)));
  } else {
    refresh();
  }
}

bool KeyComboRecorderView::eventFilter(QObject* watched, QEvent* event) {
  if (!recording_) return false;
  switch (event->type()) {
    case QEvent::WindowDeactivate:
      // The recorder's window lost the focus: the keys are no longer ours.
      if (watched == window()) cancelRecording();
      return false;
    case QEvent::ShortcutOverride:
      event->accept();
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // Every key event is the recorder's while it records, so nothing in the
      // application sees a half-recorded combination.
      handle(static_cast<QKeyEvent*>(event));
      return true;
    default:
      return false;
  }
}

bool KeyComboRecorderView::handle(QKeyEvent* event) {
  const bool pressed = event->type() == QEvent::KeyPress;
  const auto scanCode = event->nativeScanCode();
  const auto side = MacKeyCodes::modifierFromX11(scanCode);
  const auto keyCode = MacKeyCodes::fromX11(scanCode);
  if (side) {
    if (pressed && event->isAutoRepeat()) return true;
    if (pressed)
      held_.insert(*side);
    else
      held_ = ModifierKeySet::from(held_.bits() & ~ModifierKeySet{*side}.bits());
  }
  if (options_.doubleModifier) {
    const auto flags = SystemShortcut::systemModifierMask({std::nullopt, held_.flags()});
    const DoubleModifierCapture::Event change{side.has_value(), keyCode.value_or(0), flags};
    if ((side || pressed) && !(pressed && event->isAutoRepeat()))
      if (const auto kind = doubleCapture_.feed(change, event->timestamp() / 1000.0)) {
        stopRecording();
        options_.doubleModifier->apply(*kind);
        return true;
      }
  }
  if (side) {
    if (const auto answer = capture_.modifierChanged(*side, pressed)) act(*answer);
    return true;
  }
  if (!pressed || event->isAutoRepeat()) return true;
  if (scanCode == MacKeyCodes::x11CapsLock) {
    act(capture_.capsLockChanged());
    return true;
  }
  act(keyCode ? capture_.keyDown(*keyCode, modifiersOf(event->modifiers()))
              : TriggerKeyCapture::Answer{TriggerKeyCapture::Refusal::unsupportedKey});
  return true;
}

void KeyComboRecorderView::act(const TriggerKeyCapture::Answer& answer) {
  if (const auto* key = std::get_if<TriggerKeyID>(&answer)) {
    recordTrigger(*key);
    return;
  }
  switch (std::get<TriggerKeyCapture::Refusal>(answer)) {
    case TriggerKeyCapture::Refusal::cancel:
      cancelRecording();
      return;
    case TriggerKeyCapture::Refusal::invalidModifierSet:
      issue_ = "settings.hotkey.binding.invalidModifierSet";
      break;
    case TriggerKeyCapture::Refusal::unsupportedKey:
      issue_ = "settings.dictation.trigger.unsupportedKey";
      break;
    case TriggerKeyCapture::Refusal::capsLock:
      issue_ = "settings.dictation.trigger.capsLock";
      break;
  }
  refresh();
}

void KeyComboRecorderView::recordTrigger(const TriggerKeyID& key) {
  if (options_.doubleModifier && delaysForDoubleTap(key)) {
    // A double tap may still win; commit the single side after two windows.
    pendingKey_ = key;
    pendingModifier_->start(static_cast<int>(2 * options_.doubleModifier->window * 1000));
    return;
  }
  finishTrigger(key);
}

void KeyComboRecorderView::finishTrigger(const TriggerKeyID& key) {
  stopRecording();
  if (key.kind() == TriggerKeyID::Kind::combo && options_.overrides && options_.confirmOverride) {
    // The key is written whatever the answer; consent only lets the next
    // synchronisation switch the colliding shortcuts off.
    const auto combo = KeyComboText::shortcutCombo(key);
    const auto conflicts = SystemShortcut::conflicts(combo, options_.overrides->effectiveShortcuts());
    if (!conflicts.empty() && options_.confirmOverride(combo, conflicts)) options_.overrides->consent(conflicts);
  }
  if (key.kind() == TriggerKeyID::Kind::modifier) lastPhysicalSide_ = key.side();
  commit(key);
}

void KeyComboRecorderView::commit(std::optional<TriggerKeyID> key) {
  key_ = std::move(key);
  if (options_.onKeyChanged) options_.onKeyChanged(key_);
  refresh();
}

}  // namespace zandurex
