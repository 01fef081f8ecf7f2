#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace zandurex {

// Frees what xcb hands out (replies), for unique_ptr.
struct FreeXcbReply {
  void operator()(void* reply) const { std::free(reply); }
};

template <class Reply>
using XcbReply = std::unique_ptr<Reply, FreeXcbReply>;

// The X connection Qt's windows live on; none without a QGuiApplication on
// the xcb platform. Main thread.
xcb_connection_t* qtXcbConnection();

// The first screen's root window; XCB_WINDOW_NONE without a screen.
xcb_window_t xcbRootWindow(xcb_connection_t* connection);

}  // namespace zandurex
