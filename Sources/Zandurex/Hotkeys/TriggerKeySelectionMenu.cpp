#include "Hotkeys/TriggerKeySelectionMenu.h"

#include <QSignalBlocker>
#include <bit>

#include "hotkeys/HotkeyBindingLabel.h"
#include "hotkeys/KeyComboText.h"
#include "hotkeys/TriggerSettings.h"
#include "localization/Localization.h"

namespace zandurex {
namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }

QString keyLabel(const TriggerKeyID& key) {
  auto label = HotkeyBindingLabel::keyText(key);
  if (key.usesAnyModifierSide()) label += " \u00B7 " + L("settings.dictation.trigger.anySide");
  return text(label);
}

}  // namespace

TriggerKeySelectionMenu::TriggerKeySelectionMenu(std::vector<ModifierKey> singleModifiers,
                                                 std::vector<HoverModifiers> combinationModifiers,
                                                 std::function<void(const TriggerKeyID&)> onChoose, QWidget* parent)
    : QMenu(text(L("settings.hotkey.binding.chooseKey")), parent),
      singleModifiers_(std::move(singleModifiers)),
      combinationModifiers_(std::move(combinationModifiers)),
      onChoose_(std::move(onChoose)),
      modifiersMenu_(new QMenu(text(L("settings.hotkey.binding.chooseModifiers")), this)),
      sidesMenu_(new QMenu(text(L("settings.hotkey.binding.chooseModifierSides")), this)) {
  for (const auto flags : combinationModifiers_) {
    auto* toggle = modifiersMenu_->addAction(text(KeyComboText::spelledOutTitle(flags)));
    toggle->setCheckable(true);
    modifierToggles_.push_back(toggle);
    connect(toggle, &QAction::toggled, this, [this, flags](bool on) {
      if (on)
        modifiers_.rawValue |= flags.rawValue;
      else
        modifiers_.rawValue &= ~flags.rawValue;
      syncToggles();
      rebuildKeys();
    });
  }
  for (const auto side : singleModifiers_) {
    auto* toggle = sidesMenu_->addAction(keyLabel(TriggerKeyID::modifier(side)));
    toggle->setCheckable(true);
    sideToggles_.push_back(toggle);
    connect(toggle, &QAction::toggled, this, [this, side](bool on) {
      // One side per group; fn only replaces fn.
      auto kept = ModifierKeySet::from(modifierSides_.bits() & ~ModifierKeySet{side}.bits());
      if (const auto group = groupOf(side); on && group)
        kept = ModifierKeySet::from(kept.bits() & ~ModifierKeySet{leftSideOf(*group), rightSideOf(*group)}.bits());
      if (on) kept.insert(side);
      modifierSides_ = kept;
      syncToggles();
      rebuildKeys();
    });
  }
  addMenu(modifiersMenu_);
  addMenu(sidesMenu_);
  addSeparator();
  rebuildKeys();
}

void TriggerKeySelectionMenu::syncToggles() {
  for (std::size_t index = 0; index < modifierToggles_.size(); ++index) {
    const QSignalBlocker blocker(modifierToggles_[index]);
    const auto flags = combinationModifiers_[index].rawValue;
    modifierToggles_[index]->setChecked((modifiers_.rawValue & flags) == flags);
  }
  for (std::size_t index = 0; index < sideToggles_.size(); ++index) {
    const QSignalBlocker blocker(sideToggles_[index]);
    sideToggles_[index]->setChecked(modifierSides_.contains(singleModifiers_[index]));
  }
}

void TriggerKeySelectionMenu::offer(const TriggerKeyID& key) {
  offered_.push_back(key);
  keyActions_.push_back(addAction(keyLabel(key), [this, key] { onChoose_(key); }));
}

void TriggerKeySelectionMenu::rebuildKeys() {
  for (auto* action : keyActions_) delete action;
  keyActions_.clear();
  offered_.clear();
  if (modifierSides_.size() >= 2) offer(TriggerKeyID::modifierSetSided(modifierSides_));
  if (modifiers_.rawValue == 0) {
    for (const auto side : singleModifiers_) offer(TriggerKeyID::modifier(side));
    for (const auto group : {ModifierGroup::shift, ModifierGroup::command, ModifierGroup::option, ModifierGroup::control})
      offer(TriggerKeyID::modifierAnySide(group));
    for (const auto code : TriggerSettings::bareKeyCodes()) offer(TriggerKeyID::key(code));
    return;
  }
  if (std::popcount(static_cast<std::uint64_t>(modifiers_.rawValue)) >= 2) offer(TriggerKeyID::modifierSet(modifiers_));
  for (const auto code : KeyComboText::letterAndDigitKeyCodes()) offer(TriggerKeyID::combo(code, modifiers_));
  for (const auto code : TriggerSettings::bareKeyCodes()) offer(TriggerKeyID::combo(code, modifiers_));
}

}  // namespace zandurex
