#include "Hotkeys/HotkeyBindingRow.h"

#include <algorithm>

#include <QComboBox>
#include <QHBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "hotkeys/HotkeyBindingLabel.h"
#include "hotkeys/SystemGesturePreferences.h"
#include "localization/Localization.h"

namespace zandurex {
namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }

QLabel* captionLabel(const QString& value, const char* color, QWidget* parent) {
  auto* label = new QLabel(value, parent);
  label->setWordWrap(true);
  label->setStyleSheet(QString("font-size: small; color: %1").arg(color));
  return label;
}

}  // namespace

HotkeyBindingRow::HotkeyBindingRow(const std::string& title, std::optional<std::string> help,
                                   std::optional<KeyComboRecorderView::DoubleModifierRecording> doubleModifier,
                                   std::function<void(const TriggerRow&)> onRowChanged,
                                   const KeyboardAccessibility* accessibility, QWidget* parent)
    : QWidget(parent),
      onRowChanged_(std::move(onRowChanged)),
      accessibility_(accessibility),
      summary_(new QLabel(this)),
      toggle_(new QToolButton(this)),
      editor_(new QWidget(this)),
      gesture_(new QComboBox(editor_)),
      time_(new QSpinBox(editor_)),
      feedback_(new QWidget(editor_)),
      feedbackLayout_(new QVBoxLayout(feedback_)) {
  KeyComboRecorderView::Options options;
  options.doubleModifier = std::move(doubleModifier);
  options.accessibilityTitle = title;
  options.onKeyChanged = [this](const std::optional<TriggerKeyID>& key) {
    change([&](TriggerRow& row) { row.key = key; });
  };
  recorder_ = new KeyComboRecorderView(std::nullopt, std::move(options), editor_);

  auto* layout = new QVBoxLayout(this);
  auto* header = new QHBoxLayout;
  header->addWidget(new QLabel(text(title), this), 1);
  header->addWidget(summary_);
  header->addWidget(toggle_);
  layout->addLayout(header);
  layout->addWidget(editor_);
  toggle_->setCheckable(true);
  toggle_->setArrowType(Qt::DownArrow);
  editor_->setVisible(false);
  connect(toggle_, &QToolButton::toggled, editor_, &QWidget::setVisible);

  auto* form = new QFormLayout(editor_);
  if (help) form->addRow(captionLabel(text(*help), "gray", editor_));
  form->addRow(text(L("settings.dictation.trigger.key")), recorder_);
  form->addRow(text(L("settings.dictation.trigger.gesture")), gesture_);
  form->addRow(time_);
  form->addRow(feedback_);
  feedbackLayout_->setContentsMargins(0, 0, 0, 0);
  time_->setSuffix(" ms");

  connect(gesture_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0 && index < static_cast<int>(content_.gestures.size()))
      change([&](TriggerRow& row) { row.gesture = content_.gestures[static_cast<std::size_t>(index)]; });
  });
  connect(time_, &QSpinBox::valueChanged, this, [this](int ms) { change([&](TriggerRow& row) { row.ms = ms; }); });
}

void HotkeyBindingRow::change(const std::function<void(TriggerRow&)>& edit) {
  if (updating_) return;
  auto row = content_.row;
  edit(row);
  if (onRowChanged_) onRowChanged_(row);
}

void HotkeyBindingRow::setContent(const Content& content) {
  updating_ = true;
  content_ = content;
  auto summary = hotkeyRowSummary(content.row);
  if (content.tapDelayCaption) summary += ". " + *content.tapDelayCaption;
  summary_->setText(text(summary));
  summary_->setStyleSheet(content.conflicts.empty() ? "" : "color: red");

  recorder_->setTriggerKey(content.row.key);
  recorder_->setHasConflict(!content.conflicts.empty());
  recorder_->setFallbackText(content.fallbackText);
  gesture_->clear();
  for (const auto gesture : content.gestures)
    gesture_->addItem(text(L(HotkeyBindingLabel::gestureLabelKey(gesture))));
  const auto current = std::find(content.gestures.begin(), content.gestures.end(), content.row.gesture);
  gesture_->setCurrentIndex(current == content.gestures.end() ? -1 : static_cast<int>(current - content.gestures.begin()));
  time_->setVisible(content.showsTime);
  // A maximum below the minimum offers the minimum only.
  time_->setRange(static_cast<int>(content.timeRange.min),
                  static_cast<int>(std::max(content.timeRange.min, content.timeRange.max)));
  time_->setSingleStep(static_cast<int>(content.timeStep));
  time_->setSpecialValueText(content.showsImmediate ? text(L("settings.dictation.trigger.time.immediate")) : QString());
  time_->setValue(static_cast<int>(content.row.ms));

  while (auto* item = feedbackLayout_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (const auto& conflict : content.conflicts) feedbackLayout_->addWidget(captionLabel(text(conflict), "red", feedback_));
  auto warnings = content.warnings;
  if (accessibility_) {
    const auto modifierWarnings = SystemGesturePreferences::modifierWarnings(content.row.key, *accessibility_);
    warnings.insert(warnings.end(), modifierWarnings.begin(), modifierWarnings.end());
  }
  for (const auto& warning : warnings) feedbackLayout_->addWidget(captionLabel(text(L(warning)), "gray", feedback_));
  updating_ = false;
}

QString HotkeyBindingRow::summary() const { return summary_->text(); }

QStringList HotkeyBindingRow::feedbackLines() const {
  QStringList lines;
  for (const auto* label : feedback_->findChildren<QLabel*>()) lines << label->text();
  return lines;
}

StoredHotkeyBindingRow::StoredHotkeyBindingRow(const std::string& title, HotkeyBindingsStore& store,
                                               HotkeyAction action, std::optional<std::string> undo,
                                               double doubleTapWindow, const KeyboardAccessibility* accessibility,
                                               QWidget* parent)
    : HotkeyBindingRow(
          title, std::nullopt,
          undo ? std::optional(KeyComboRecorderView::DoubleModifierRecording{
                     doubleTapWindow, [this](const std::string& kind) {
                       binding_.applyDoubleTap(kind);
                       redraw();
                     }})
               : std::nullopt,
          [this](const TriggerRow& row) {
            binding_.write(row);
            redraw();
          },
          accessibility, parent),
      binding_(store, action, std::move(undo)),
      storeChanges_(store.observeChanges([this](const HotkeyBindingSet&) { redraw(); })) {
  redraw();
}

void StoredHotkeyBindingRow::redraw() {
  const auto view = binding_.view();
  setVisible(view.has_value());
  if (!view) return;
  setContent({view->row, view->gestures, view->timeRange, view->timeStep, view->showsTime, view->showsImmediate,
              view->tapDelayCaption, view->messages, {},
              view->doubleTapLabelKey ? std::optional(L(*view->doubleTapLabelKey)) : std::nullopt});
}

}  // namespace zandurex
