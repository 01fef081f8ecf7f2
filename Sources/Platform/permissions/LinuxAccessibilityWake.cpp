#include "permissions/LinuxAccessibilityWake.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

#include <X11/Xatom.h>

#include <string>
#include <utility>

#include "concurrency/Clocks.h"
#include "desktop/X11Properties.h"
#include "journal/Diagnostics.h"

namespace zandurex {

namespace {

constexpr int requestTimeoutMs = 500;

// The window's UTF-8 title; empty when it has none.
std::string windowName(Display* display, Window window) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False,
                                        XInternAtom(display, "UTF8_STRING", False), &actualType, &format, &count,
                                        &remaining, &data);
  std::string name;
  if (status == Success && data != nullptr && format == 8) name.assign(reinterpret_cast<const char*>(data), count);
  if (data != nullptr) XFree(data);
  return name;
}

// The first long of a 32-bit property; zero when it is missing.
long firstCardinal(Display* display, Window window, const char* name, Atom type) {
  const auto values = cardinalProperty(display, window, name, type, 1);
  return values.empty() ? 0 : values.front();
}

}  // namespace

std::optional<AccessibilityWake::Application> LinuxAccessibilityWake::frontmost() {
  const OwnDisplay display = openDisplay();
  if (!display) return std::nullopt;
  const Window active = firstCardinal(display.get(), DefaultRootWindow(display.get()), "_NET_ACTIVE_WINDOW", XA_WINDOW);
  if (active == None) return std::nullopt;
  const long pid = firstCardinal(display.get(), active, "_NET_WM_PID", XA_CARDINAL);
  if (pid <= 0) return std::nullopt;
  AccessibilityWake::Application application;
  application.processIdentifier = static_cast<std::int32_t>(pid);
  if (auto bundle = className(display.get(), active); !bundle.empty()) application.bundleIdentifier = std::move(bundle);
  if (auto name = windowName(display.get(), active); !name.empty()) application.localizedName = std::move(name);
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
