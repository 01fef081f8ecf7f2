#include "desktop/ApplicationWindows.h"

#include <X11/Xatom.h>

#include <vector>

#include "desktop/FrontmostApplication.h"
#include "desktop/X11Properties.h"

namespace zandurex {

namespace {

// Bounds the client list read from the window manager.
constexpr long kClientLimit = 4096;
// The window manager's source indication for a request made for the user.
constexpr long kSourcePager = 2;

bool hasWindowManager(Display* display) {
  return !cardinalProperty(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
}

std::vector<Window> topLevelWindows(Display* display) {
  const Window root = DefaultRootWindow(display);
  std::vector<Window> windows;
  for (const long client : cardinalProperty(display, root, "_NET_CLIENT_LIST", XA_WINDOW, kClientLimit)) {
    windows.push_back(static_cast<Window>(client));
  }
  if (!windows.empty()) return windows;
  // No window manager keeps a list: the root's children, bottom to top.
  Window rootReturn = None;
  Window parent = None;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, root, &rootReturn, &parent, &children, &count) == 0) return {};
  windows.assign(children, children + count);
  if (children != nullptr) XFree(children);
  return windows;
}

// The topmost viewable window of the process.
std::optional<Window> windowOf(Display* display, std::int32_t pid) {
  const auto windows = topLevelWindows(display);
  for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
    const auto owner = cardinalProperty(display, *window, "_NET_WM_PID", XA_CARDINAL);
    if (owner.empty() || owner.front() != pid) continue;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, *window, &attributes) != 0 && attributes.map_state == IsViewable) return *window;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> applicationIdentifier(std::int32_t pid) {
  const OwnDisplay display = openDisplay();
  if (!display) return std::nullopt;
  const auto window = windowOf(display.get(), pid);
  if (!window) return std::nullopt;
  return className(display.get(), *window);
}

bool activateApplication(std::int32_t pid) {
  const OwnDisplay display = openDisplay();
  if (!display) return false;
  const auto window = windowOf(display.get(), pid);
  if (!window) return false;
  if (hasWindowManager(display.get())) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = *window;
    event.xclient.message_type = XInternAtom(display.get(), "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = kSourcePager;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display.get(), DefaultRootWindow(display.get()), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
  } else {
    XRaiseWindow(display.get(), *window);
    XSetInputFocus(display.get(), *window, RevertToParent, CurrentTime);
  }
  XSync(display.get(), False);
  return true;
}

ActivationWait liveActivationWait() {
  return {[](std::int32_t pid) {
            const auto frontmost = frontmostApplication();
            return frontmost && frontmost->pid == pid;
          },
          [](std::int32_t pid) { activateApplication(pid); }};
}

}  // namespace zandurex
