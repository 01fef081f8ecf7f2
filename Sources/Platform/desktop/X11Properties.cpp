#include "desktop/X11Properties.h"

#include <X11/Xutil.h>

#include <mutex>

namespace zandurex {

OwnDisplay openDisplay() {
  // Xlib's own handler ends the program on an error; a window that went away
  // between the lookup and the request must not. Qt talks through xcb and is
  // not affected.
  static std::once_flag once;
  std::call_once(once, [] { XSetErrorHandler([](Display*, XErrorEvent*) { return 0; }); });
  return OwnDisplay(XOpenDisplay(nullptr));
}

std::vector<long> cardinalProperty(Display* display, Window window, const char* name, Atom type, long limit) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, limit, False, type,
                                        &actualType, &format, &count, &remaining, &data);
  std::vector<long> values;
  if (status == Success && data != nullptr && format == 32) {
    const auto* longs = reinterpret_cast<const long*>(data);
    values.assign(longs, longs + count);
  }
  if (data != nullptr) XFree(data);
  return values;
}

std::string className(Display* display, Window window) {
  XClassHint hint{};
  if (XGetClassHint(display, window, &hint) == 0) return {};
  std::string name = hint.res_class != nullptr ? hint.res_class : "";
  if (hint.res_name != nullptr) XFree(hint.res_name);
  if (hint.res_class != nullptr) XFree(hint.res_class);
  return name;
}

}  // namespace zandurex
