#pragma once

#include <QMenu>
#include <functional>
#include <vector>

#include "triggers/TriggerKeyID.h"

namespace zandurex {

// The menu in which a key, a modifier or a modifier combination is picked by
// name instead of pressed. Picking modifiers in the two submenus changes the
// keys offered below them; choosing a key calls `onChoose`.
class TriggerKeySelectionMenu : public QMenu {
 public:
  TriggerKeySelectionMenu(std::vector<ModifierKey> singleModifiers, std::vector<HoverModifiers> combinationModifiers,
                          std::function<void(const TriggerKeyID&)> onChoose, QWidget* parent = nullptr);

  // The keys offered now, in menu order.
  const std::vector<TriggerKeyID>& offeredKeys() const { return offered_; }
  QMenu& modifiersMenu() { return *modifiersMenu_; }
  QMenu& sidesMenu() { return *sidesMenu_; }

 private:
  void syncToggles();
  void rebuildKeys();
  void offer(const TriggerKeyID& key);

  std::vector<ModifierKey> singleModifiers_;
  std::vector<HoverModifiers> combinationModifiers_;
  std::function<void(const TriggerKeyID&)> onChoose_;
  HoverModifiers modifiers_;
  ModifierKeySet modifierSides_;
  std::vector<TriggerKeyID> offered_;
  std::vector<QAction*> keyActions_;
  std::vector<QAction*> modifierToggles_;
  std::vector<QAction*> sideToggles_;
  QMenu* modifiersMenu_;
  QMenu* sidesMenu_;
};

}  // namespace zandurex
