#include "X11Session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zandurex::test {

namespace {

struct XFreeDeleter {
    void operator()(void* data) const { XFree(data); }
};

std::vector<WindowId> childrenOf(Display* display, WindowId window) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return {};
    std::unique_ptr<Window, XFreeDeleter> owned(children);
    return {children, children + count};
}

// Depth-first search below window for the first one the predicate accepts.
std::optional<WindowId> findBelow(Display* display, WindowId window, const std::function<bool(WindowId)>& accept) {
    for (WindowId child : childrenOf(display, window)) {
        if (accept(child)) return child;
        if (auto found = findBelow(display, child, accept)) return found;
    }
    return std::nullopt;
}

// Windows of another process come and go while a test looks at them; a request
// on one that just vanished fails, which must not end the test process.
int ignoreError(Display*, XErrorEvent*) { return 0; }

} // namespace

X11Session::X11Session() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) throw std::runtime_error("cannot open the X display");
    XSetErrorHandler(ignoreError);
}

X11Session::~X11Session() { XCloseDisplay(display_); }

std::optional<pid_t> X11Session::pidOf(WindowId window) {
    const Atom property = XInternAtom(display_, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) != Success)
        return std::nullopt;
    std::unique_ptr<unsigned char, XFreeDeleter> owned(data);
    if (data == nullptr || format != 32 || count != 1) return std::nullopt;
    return static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
}

bool X11Session::viewable(WindowId window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable;
}

std::optional<WindowId> X11Session::embeddedWindowOf(pid_t pid) {
    const WindowId root = DefaultRootWindow(display_);
    for (WindowId topLevel : childrenOf(display_, root)) {
        if (pidOf(topLevel) == pid) continue;
        auto found = findBelow(display_, topLevel, [&](WindowId window) { return pidOf(window) == pid && viewable(window); });
        if (found) return found;
    }
    return std::nullopt;
}

std::optional<WindowId> X11Session::topLevelWindowOf(pid_t pid) {
    for (WindowId topLevel : childrenOf(display_, DefaultRootWindow(display_))) {
        if (pidOf(topLevel) == pid && viewable(topLevel)) return topLevel;
    }
    return std::nullopt;
}

ScreenPoint X11Session::centreOf(WindowId window) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display_, window, &attributes);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), attributes.width / 2, attributes.height / 2, &x,
                          &y, &child);
    return {x, y};
}

bool X11Session::showsColour(WindowId window, std::uint32_t rgb) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes)) return false;
    XImage* image =
        XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    bool found = false;
    for (int y = 0; y < image->height && !found; ++y) {
        for (int x = 0; x < image->width && !found; ++x) {
            found = (XGetPixel(image, x, y) & 0xffffff) == rgb;
        }
    }
    XDestroyImage(image);
    return found;
}

void X11Session::click(ScreenPoint at, unsigned button) {
    XTestFakeMotionEvent(display_, -1, at.x, at.y, CurrentTime);
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XSync(display_, False);
}

WindowId X11Session::inputFocus() {
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    return focus;
}

void X11Session::drag(ScreenPoint from, ScreenPoint to) {
    XTestFakeMotionEvent(display_, -1, from.x, from.y, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    constexpr int kSteps = 5;
    for (int step = 1; step <= kSteps; ++step) {
        XTestFakeMotionEvent(display_, -1, from.x + (to.x - from.x) * step / kSteps,
                             from.y + (to.y - from.y) * step / kSteps, CurrentTime);
    }
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
}

void X11Session::tapKey(std::string_view keysymName) {
    const KeySym keysym = XStringToKeysym(std::string(keysymName).c_str());
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

} // namespace zandurex::test
