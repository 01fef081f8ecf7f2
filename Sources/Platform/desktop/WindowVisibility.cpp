#include "desktop/WindowVisibility.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <vector>

#include "desktop/QtXcbConnection.h"

namespace zandurex {

namespace {

// Adds the viewable children of `parent`, and theirs, to `found`. The
// attribute requests of one level go out together: one round trip a level.
void addViewableChildren(xcb_connection_t* connection, xcb_window_t parent, std::vector<xcb_window_t>& found) {
  const XcbReply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, parent), nullptr));
  if (!tree) return;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  const int count = xcb_query_tree_children_length(tree.get());
  std::vector<xcb_get_window_attributes_cookie_t> cookies;
  cookies.reserve(static_cast<std::size_t>(count));
  for (int index = 0; index < count; ++index) cookies.push_back(xcb_get_window_attributes(connection, children[index]));
  for (int index = 0; index < count; ++index) {
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, cookies[static_cast<std::size_t>(index)], nullptr));
    // A viewable window's ancestors are all mapped, so only those are walked into.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
    found.push_back(children[index]);
    addViewableChildren(connection, children[index], found);
  }
}

std::optional<std::vector<xcb_window_t>> viewableWindows() {
  xcb_connection_t* connection = qtXcbConnection();
  if (!connection) return std::nullopt;
  const xcb_window_t root = xcbRootWindow(connection);
  if (root == XCB_WINDOW_NONE) return std::nullopt;
  std::vector<xcb_window_t> found;
  addViewableChildren(connection, root, found);
  return found;
}

}  // namespace

bool WindowVisibility::isOnScreen(const QWidget& window) {
  // Asking the widget for its id would create a native window as a side effect.
  const QWindow* handle = window.windowHandle();
  if (!handle) return false;
  const auto windows = viewableWindows();
  if (!windows) return false;
  return std::find(windows->begin(), windows->end(), static_cast<xcb_window_t>(handle->winId())) != windows->end();
}

}  // namespace zandurex
