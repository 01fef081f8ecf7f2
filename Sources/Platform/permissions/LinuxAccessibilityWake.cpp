#include "permissions/LinuxAccessibilityWake.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "concurrency/Clocks.h"
#include "journal/Diagnostics.h"

namespace zandurex {

namespace {

constexpr int requestTimeoutMs = 500;

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

// The first value of a property, as raw bytes; empty when it is missing.
std::string property(Display* display, Window window, const char* name, Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type,
                                        &actualType, &format, &count, &remaining, &data);
  std::string bytes;
  if (status == Success && data != nullptr && count > 0) {
    if (format == 32) {
      bytes.assign(reinterpret_cast<const char*>(data), sizeof(long));
    } else if (format == 8) {
      bytes.assign(reinterpret_cast<const char*>(data), count);
    }
  }
  if (data != nullptr) XFree(data);
  return bytes;
}

long cardinal(const std::string& bytes) {
  long value = 0;
  if (bytes.size() == sizeof value) std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

}  // namespace

std::optional<AccessibilityWake::Application> LinuxAccessibilityWake::frontmost() {
  // A connection of our own: callable from any thread without disturbing Qt's.
  const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) return std::nullopt;
  const Window active = cardinal(property(display.get(), DefaultRootWindow(display.get()), "_NET_ACTIVE_WINDOW",
                                          XA_WINDOW));
  if (active == None) return std::nullopt;
  const long pid = cardinal(property(display.get(), active, "_NET_WM_PID", XA_CARDINAL));
  if (pid <= 0) return std::nullopt;
  AccessibilityWake::Application application;
  application.processIdentifier = static_cast<std::int32_t>(pid);
  XClassHint hint{};
  if (XGetClassHint(display.get(), active, &hint) != 0) {
    if (hint.res_class != nullptr) application.bundleIdentifier = hint.res_class;
    XFree(hint.res_name);
    XFree(hint.res_class);
  }
  const auto name = property(display.get(), active, "_NET_WM_NAME",
                             XInternAtom(display.get(), "UTF8_STRING", False));
  if (!name.empty()) application.localizedName = name;
  return application;
}

int LinuxAccessibilityWake::setAttribute(std::string_view attribute) {
  auto bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return AccessibilityWake::attributeUnsupported;
  const QString switchName = attribute == AccessibilityWake::enhancedAttribute ? QStringLiteral("ScreenReaderEnabled")
                                                                                : QStringLiteral("IsEnabled");
  auto set = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
  set << QStringLiteral("org.a11y.Status") << switchName << QVariant::fromValue(QDBusVariant(true));
  const QDBusMessage reply = bus.call(set, QDBus::Block, requestTimeoutMs);
  if (reply.type() != QDBusMessage::ErrorMessage) return 0;
  return reply.errorName() == QStringLiteral("org.freedesktop.DBus.Error.NoReply")
             ? AccessibilityWake::cannotComplete
             : AccessibilityWake::attributeUnsupported;
}

AccessibilityWake& LinuxAccessibilityWake::shared() {
  static AccessibilityWake wake(live());
  return wake;
}

AccessibilityWake::Desktop LinuxAccessibilityWake::live() {
  return {&frontmost, [](const AccessibilityWake::Application&, std::string_view attribute) {
            return setAttribute(attribute);
          },
          &Clocks::monotonicSeconds, [](std::string line) { Diagnostics::journal().log(std::move(line)); }};
}

}  // namespace zandurex
