#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "settings/ObserverSet.h"
#include "status/HuntMenuState.h"

namespace zandurex {

// The bug hunter's status as the menu and the reports window see it. This
// build has no bug-hunt client: nothing is fetched, so there is no hunter
// until `update` is given one, and polling only marks that it runs. Main
// thread.
class HuntState {
 public:
  enum class RefreshEvent { sectionOpened };

  // The hunter summary the menu shows; none without a hunter.
  std::optional<HuntMenuState> menuState() const { return hunter_; }
  // Called on every later change of the hunter, never for the current one.
  ObserverToken observeHunter(std::function<void(const std::optional<HuntMenuState>&)> observer) {
    return hunterChanges_.observe(std::move(observer));
  }
  // Stores a fetched hunter and announces it when it differs.
  void update(std::optional<HuntMenuState> hunter);

  void start() { isPolling_ = true; }
  void stopPolling() { isPolling_ = false; }
  bool isPolling() const { return isPolling_; }
  // Re-reads the hunter when the event calls for it; with no client nothing
  // is ever due.
  void refresh(RefreshEvent) {}

 private:
  std::optional<HuntMenuState> hunter_;
  ObserverSet<std::optional<HuntMenuState>> hunterChanges_;
  bool isPolling_ = false;
};

}  // namespace zandurex
