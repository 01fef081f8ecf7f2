#pragma once

#include <atspi/atspi.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "accessibility/AtspiRef.h"

namespace zandurex {

// The two menu items pressed in other applications, each known by the key
// that goes with Ctrl as its shortcut.
enum class MenuCommand { copy, paste };

// How pressing a menu item of another application went.
struct MenuOutcome {
  enum class Kind { failed, pressed, noMenu, noItem, cancelled, noReply };
  Kind kind = Kind::noMenu;
  std::int32_t code = 0;  // the bus's error code, for failed

  // For the diagnostic journal.
  std::string reason() const;

  friend bool operator==(const MenuOutcome&, const MenuOutcome&) = default;
};

// Finds an application's Copy or Paste menu item by its plain Ctrl shortcut,
// keeps found items per process and presses them. Every member blocks on the
// bus: only on the accessibility queue.
class MenuItems {
 public:
  // Says, just before pressing, whether the press is still wanted.
  using Predicate = std::function<bool()>;

  // The item ready to press (found now or earlier), or why there is none.
  struct Prepared {
    AtspiRef<AtspiAccessible> item;
    MenuOutcome unavailable;
  };

  Prepared prepare(MenuCommand command, std::int32_t pid);
  // Presses the cached item; when that one went stale, searches again and
  // presses the fresh one.
  MenuOutcome press(MenuCommand command, std::int32_t pid, const Predicate& allowed = {});
  // Presses an item prepared earlier, once, without searching again; when
  // the press fails and the cache still holds this very item, it is dropped.
  MenuOutcome pressPrepared(MenuCommand command, std::int32_t pid, AtspiAccessible* item);
  void forget(MenuCommand command, std::int32_t pid);

 private:
  std::map<std::pair<std::int32_t, MenuCommand>, AtspiRef<AtspiAccessible>> found_;
};

}  // namespace zandurex
