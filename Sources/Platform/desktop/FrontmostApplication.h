#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zandurex {

// The application whose window has the keyboard focus.
struct FrontmostApplication {
  std::int32_t pid = 0;
  // Its WM_CLASS class name ("Lxterminal"), the Linux application id here.
  std::string identifier;
  // Seconds after boot at which the process started: with the pid, it tells
  // a relaunched application from the one seen before.
  std::optional<double> launchedAt;
  unsigned long window = 0;

  friend bool operator==(const FrontmostApplication&, const FrontmostApplication&) = default;
};

// Whether two looks saw the same running instance: the same process, the
// same application id and the same start time (a relaunch that got the same
// process id is another instance). Windows are not compared.
bool isSameInstance(const FrontmostApplication& one, const FrontmostApplication& other);

// From the window manager's _NET_ACTIVE_WINDOW, or without a window manager
// from the top-level window that holds the input focus; its _NET_WM_PID and
// WM_CLASS. None when no window, or no process, can be named. Any thread; a
// display connection of its own for each call.
std::optional<FrontmostApplication> frontmostApplication();

}  // namespace zandurex
