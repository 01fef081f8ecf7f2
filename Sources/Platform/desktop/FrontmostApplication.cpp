#include "desktop/FrontmostApplication.h"

#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace zandurex {

namespace {

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

std::optional<long> cardinal(Display* display, Window window, const char* name, Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  std::optional<long> value;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1, False, type, &actualType, &format,
                         &count, &remaining, &data) == Success &&
      data != nullptr && format == 32 && count == 1) {
    value = *reinterpret_cast<const long*>(data);
  }
  if (data != nullptr) XFree(data);
  return value;
}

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
  if (const auto active = cardinal(display, root, "_NET_ACTIVE_WINDOW", XA_WINDOW); active && *active != 0)
    return static_cast<Window>(*active);
  Window focus = None;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  return topLevel(display, focus);
}

std::string className(Display* display, Window window) {
  XClassHint hint{};
  if (XGetClassHint(display, window, &hint) == 0) return {};
  std::string name = hint.res_class != nullptr ? hint.res_class : "";
  if (hint.res_name != nullptr) XFree(hint.res_name);
  if (hint.res_class != nullptr) XFree(hint.res_class);
  return name;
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
  const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) return std::nullopt;
  const Window window = focusedWindow(display.get());
  if (window == None) return std::nullopt;
  const auto pid = cardinal(display.get(), window, "_NET_WM_PID", XA_CARDINAL);
  if (!pid || *pid <= 0) return std::nullopt;
  FrontmostApplication application;
  application.pid = static_cast<std::int32_t>(*pid);
  application.identifier = className(display.get(), window);
  application.launchedAt = startSeconds(application.pid);
  application.window = window;
  return application;
}

}  // namespace zandurex
