#include "keyboard/XkbLayoutChanges.h"

#include <QCoreApplication>

#include <xcb/xcb.h>
// The XKB header names a member "explicit", a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include "desktop/QtXcbConnection.h"
#include "keyboard/XkbInputSources.h"
#include "keyboard/XkbLayoutName.h"

namespace zandurex {

XkbLayoutChanges::XkbLayoutChanges(Handler handler) : handler_(std::move(handler)) {
  xcb_connection_t* connection = qtXcbConnection();
  if (connection == nullptr) return;
  const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(connection, &xcb_xkb_id);
  if (xkb == nullptr || xkb->present == 0) return;
  xkbEventBase_ = xkb->first_event;
  // Only the group detail of the state events is added: what else Qt's own
  // connection selected stays as it was.
  xcb_xkb_select_events_details_t details{};
  details.affectState = XCB_XKB_STATE_PART_GROUP_STATE;
  details.stateDetails = XCB_XKB_STATE_PART_GROUP_STATE;
  xcb_xkb_select_events_aux(connection, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_EVENT_TYPE_STATE_NOTIFY, 0, 0, 0, 0,
                            &details);
  xcb_flush(connection);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

XkbLayoutChanges::~XkbLayoutChanges() {
  if (xkbEventBase_ >= 0 && QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
  }
}

bool XkbLayoutChanges::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != xkbEventBase_) return false;
  const auto* state = reinterpret_cast<const xcb_xkb_state_notify_event_t*>(event);
  if (state->xkbType != XCB_XKB_STATE_NOTIFY || (state->changed & XCB_XKB_STATE_PART_GROUP_STATE) == 0) return false;
  const auto names = XkbInputSources().layoutNames();
  handler_(state->group < names.size() ? std::optional(names[state->group].id()) : std::nullopt);
  return false;  // Qt still sees the event
}

}  // namespace zandurex
