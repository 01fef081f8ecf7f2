#include "accessibility/AccessibleTree.h"

#include <unistd.h>

#include <cstring>

namespace zandurex {

namespace {

// Bounds the walk through an application's tree.
constexpr int kDepthLimit = 24;
constexpr int kChildLimit = 256;

AtspiRef<AtspiAccessible> focusedBelow(AtspiAccessible* node, int depth) {
  if (hasState(node, ATSPI_STATE_FOCUSED)) return retained(node);
  if (depth >= kDepthLimit) return nullptr;
  for (int i = 0, count = childCount(node); i < count; ++i) {
    const AtspiRef<AtspiAccessible> child = childAt(node, i);
    if (!child || !hasState(child.get(), ATSPI_STATE_SHOWING)) continue;
    if (auto found = focusedBelow(child.get(), depth + 1)) return found;
  }
  return nullptr;
}

}  // namespace

bool hasState(AtspiAccessible* accessible, AtspiStateType state) {
  const AtspiRef<AtspiStateSet> states(atspi_accessible_get_state_set(accessible));
  return states && atspi_state_set_contains(states.get(), state);
}

AtspiRole roleOf(AtspiAccessible* accessible) {
  GError* error = nullptr;
  const AtspiRole role = atspi_accessible_get_role(accessible, &error);
  const bool failed = error != nullptr;
  forget(error);
  return failed ? ATSPI_ROLE_INVALID : role;
}

bool sameElement(AtspiAccessible* one, AtspiAccessible* other) {
  if (one == other) return true;
  if (one == nullptr || other == nullptr) return false;
  const AtspiObject& mine = one->parent;
  const AtspiObject& theirs = other->parent;
  return mine.app != nullptr && theirs.app != nullptr && mine.path != nullptr && theirs.path != nullptr &&
         std::strcmp(mine.path, theirs.path) == 0 && std::strcmp(mine.app->bus_name, theirs.app->bus_name) == 0;
}

std::optional<std::int32_t> processIdOf(AtspiAccessible* accessible) {
  GError* error = nullptr;
  const guint process = atspi_accessible_get_process_id(accessible, &error);
  const bool failed = error != nullptr;
  forget(error);
  if (failed) return std::nullopt;
  return std::int32_t(process);
}

int childCount(AtspiAccessible* parent) {
  GError* error = nullptr;
  const int count = atspi_accessible_get_child_count(parent, &error);
  forget(error);
  return count < kChildLimit ? count : kChildLimit;
}

AtspiRef<AtspiAccessible> childAt(AtspiAccessible* parent, int index) {
  GError* error = nullptr;
  AtspiRef<AtspiAccessible> child(atspi_accessible_get_child_at_index(parent, index, &error));
  forget(error);
  return child;
}

std::optional<std::string> objectAttribute(AtspiAccessible* accessible, const char* name) {
  GError* error = nullptr;
  GHashTable* attributes = atspi_accessible_get_attributes(accessible, &error);
  forget(error);
  if (attributes == nullptr) return std::nullopt;
  const auto* value = static_cast<const char*>(g_hash_table_lookup(attributes, name));
  std::optional<std::string> result = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
  g_hash_table_unref(attributes);
  return result;
}

bool isOwnElement(AtspiAccessible* accessible) { return processIdOf(accessible) == std::int32_t(getpid()); }

namespace {

// The first application of another process that `wanted` accepts.
template <typename Wanted>
AtspiRef<AtspiAccessible> findApplication(Wanted wanted) {
  const AtspiRef<AtspiAccessible> desktop(atspi_get_desktop(0));
  if (!desktop) return nullptr;
  GError* error = nullptr;
  const int applications = atspi_accessible_get_child_count(desktop.get(), &error);
  forget(error);
  for (int a = 0; a < applications; ++a) {
    AtspiRef<AtspiAccessible> application = childAt(desktop.get(), a);
    if (application && !isOwnElement(application.get()) && wanted(application.get())) return application;
  }
  return nullptr;
}

bool showsActiveWindow(AtspiAccessible* application) {
  for (int w = 0, windows = childCount(application); w < windows; ++w) {
    const AtspiRef<AtspiAccessible> window = childAt(application, w);
    if (window && hasState(window.get(), ATSPI_STATE_ACTIVE)) return true;
  }
  return false;
}

}  // namespace

AtspiRef<AtspiAccessible> activeApplication() { return findApplication(showsActiveWindow); }

AtspiRef<AtspiAccessible> applicationOfProcess(std::int32_t pid) {
  const AtspiRef<AtspiAccessible> desktop(atspi_get_desktop(0));
  if (!desktop) return nullptr;
  for (int index = 0, count = childCount(desktop.get()); index < count; ++index) {
    AtspiRef<AtspiAccessible> application = childAt(desktop.get(), index);
    if (application && processIdOf(application.get()) == pid) return application;
  }
  return nullptr;
}

AtspiRef<AtspiAccessible> focusedInside(AtspiAccessible* application, bool activeWindowsOnly) {
  for (int w = 0, windows = childCount(application); w < windows; ++w) {
    const AtspiRef<AtspiAccessible> window = childAt(application, w);
    if (!window || (activeWindowsOnly && !hasState(window.get(), ATSPI_STATE_ACTIVE))) continue;
    if (auto found = focusedBelow(window.get(), 0)) return found;
  }
  return nullptr;
}

AtspiRef<AtspiAccessible> focusedByWalk() {
  // Without a window manager more than one application may call a window
  // active: the first one that holds a focused element wins.
  AtspiRef<AtspiAccessible> found;
  findApplication([&found](AtspiAccessible* application) {
    found = focusedInside(application, true);
    return found != nullptr;
  });
  return found;
}

}  // namespace zandurex
