#include "desktop/FrontmostApplication.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include <X11/Xatom.h>

#include "desktop/X11Properties.h"

namespace zandurex {

namespace {

// The child of the root window that holds `window`.
Window topLevel(Display* display, Window window) {
  const Window root = DefaultRootWindow(display);
  while (window != None && window != root && window != PointerRoot) {
    Window rootReturn = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &rootReturn, &parent, &children, &count) == 0) return None;
    if (children != nullptr) XFree(children);
    if (parent == root) return window;
    window = parent;
  }
  return None;
}

Window focusedWindow(Display* display) {
  const Window root = DefaultRootWindow(display);
  if (const auto active = cardinalProperty(display, root, "_NET_ACTIVE_WINDOW", XA_WINDOW);
      !active.empty() && active.front() != 0)
    return static_cast<Window>(active.front());
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  return topLevel(display, focus);
}

// Field 22 of /proc/<pid>/stat, in clock ticks after boot; the command name
// before it may hold spaces, so count from its closing parenthesis.
std::optional<double> startSeconds(std::int32_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(file, line)) return std::nullopt;
  const auto close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(line.substr(close + 2));
  std::string field;
  for (int index = 3; index <= 22 && fields >> field; ++index) {
    if (index == 22) return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  return std::nullopt;
}

}  // namespace

std::optional<FrontmostApplication> frontmostApplication() {
  const OwnDisplay display = openDisplay();
  if (!display) return std::nullopt;
  const Window window = focusedWindow(display.get());
  if (window == None) return std::nullopt;
  const auto pid = cardinalProperty(display.get(), window, "_NET_WM_PID", XA_CARDINAL);
  if (pid.empty() || pid.front() <= 0) return std::nullopt;
  FrontmostApplication application;
  application.pid = static_cast<std::int32_t>(pid.front());
  application.identifier = className(display.get(), window);
  application.launchedAt = startSeconds(application.pid);
  application.window = window;
  return application;
}

bool isSameInstance(const FrontmostApplication& one, const FrontmostApplication& other) {
  return one.pid == other.pid && one.identifier == other.identifier && one.launchedAt == other.launchedAt;
}

}  // namespace zandurex
