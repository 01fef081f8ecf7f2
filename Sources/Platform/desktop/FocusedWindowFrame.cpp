#include "desktop/FocusedWindowFrame.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "desktop/X11Properties.h"

namespace zandurex {

std::optional<HUDRect> focusedWindowFrame() {
  const OwnDisplay display = openDisplay();
  if (!display) return std::nullopt;
  const Window root = DefaultRootWindow(display.get());
  const auto active = cardinalProperty(display.get(), root, "_NET_ACTIVE_WINDOW", XA_WINDOW);
  if (active.empty() || active.front() == 0) return std::nullopt;
  const auto window = static_cast<Window>(active.front());
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display.get(), window, &attributes) == 0) return std::nullopt;
  int x = 0;
  int y = 0;
  Window child = None;
  XTranslateCoordinates(display.get(), window, root, 0, 0, &x, &y, &child);
  const auto extents = cardinalProperty(display.get(), window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
  const long left = extents.size() == 4 ? extents[0] : 0;
  const long right = extents.size() == 4 ? extents[1] : 0;
  const long top = extents.size() == 4 ? extents[2] : 0;
  const long bottom = extents.size() == 4 ? extents[3] : 0;
  return HUDRect{double(x - left), double(y - top), double(attributes.width + left + right),
                 double(attributes.height + top + bottom)};
}

}  // namespace zandurex
