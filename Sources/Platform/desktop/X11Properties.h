#pragma once

#include <memory>
#include <string>
#include <vector>

#include <X11/Xlib.h>

namespace zandurex {

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using OwnDisplay = std::unique_ptr<Display, DisplayCloser>;

// A connection of our own: Xlib calls on it do not disturb Qt's, from any
// thread. Errors on it are ignored rather than ending the process. Null
// without a display.
OwnDisplay openDisplay();

// The longs of a 32-bit property, at most `limit`; empty when it is missing.
std::vector<long> cardinalProperty(Display* display, Window window, const char* name, Atom type, long limit = 16);

// The WM_CLASS class name; empty when the window has none.
std::string className(Display* display, Window window);

}  // namespace zandurex
