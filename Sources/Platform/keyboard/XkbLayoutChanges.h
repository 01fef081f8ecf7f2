#pragma once

#include <QAbstractNativeEventFilter>

#include <functional>
#include <optional>
#include <string>

namespace zandurex {

// Tells of every change of the keyboard layout in effect (the XKB group),
// whoever made it, from the XKB state events of Qt's X connection. The
// handler gets the new layout's identifier ("xkb:ru"), none when the group
// has no name in the keymap rules. Main thread; needs a QGuiApplication on
// X11, else it hears nothing.
class XkbLayoutChanges final : private QAbstractNativeEventFilter {
 public:
  using Handler = std::function<void(const std::optional<std::string>&)>;

  explicit XkbLayoutChanges(Handler handler);
  ~XkbLayoutChanges() override;
  XkbLayoutChanges(const XkbLayoutChanges&) = delete;
  XkbLayoutChanges& operator=(const XkbLayoutChanges&) = delete;

 private:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  Handler handler_;
  int xkbEventBase_ = -1;
};

}  // namespace zandurex
