#include "permissions/DesktopPermissionsHAL.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>

#include <pulse/context.h>
#include <pulse/mainloop.h>

#include <chrono>
#include <memory>
#include <utility>

#include "status/Permissions.h"

namespace zandurex {

namespace {

constexpr auto soundServerTimeout = std::chrono::milliseconds(1500);
constexpr int busTimeoutMs = 1500;
const QString atspiService = QStringLiteral("org.a11y.Bus");
const QString atspiPath = QStringLiteral("/org/a11y/bus");
const QString statusInterface = QStringLiteral("org.a11y.Status");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

}  // namespace

PermissionStatus DesktopPermissionsHAL::microphoneStatus() {
  const std::unique_ptr<pa_mainloop, decltype(&pa_mainloop_free)> loop(pa_mainloop_new(), pa_mainloop_free);
  if (!loop) return PermissionStatus::unknown;
  const std::unique_ptr<pa_context, decltype(&pa_context_unref)> context(
      pa_context_new(pa_mainloop_get_api(loop.get()), "zandurex-probe"), pa_context_unref);
  if (!context) return PermissionStatus::unknown;
  // Never autospawn: a server that is not running is a missing microphone.
  if (pa_context_connect(context.get(), nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return PermissionStatus::denied;
  const auto deadline = std::chrono::steady_clock::now() + soundServerTimeout;
  PermissionStatus status = PermissionStatus::denied;
  while (std::chrono::steady_clock::now() < deadline) {
    const auto state = pa_context_get_state(context.get());
    if (state == PA_CONTEXT_READY) {
      status = PermissionStatus::granted;
      break;
    }
    if (!PA_CONTEXT_IS_GOOD(state)) break;
    if (pa_mainloop_iterate(loop.get(), 0, nullptr) < 0) break;
    if (pa_context_get_state(context.get()) == state) {
      pa_mainloop_prepare(loop.get(), 20000);
      pa_mainloop_poll(loop.get());
      pa_mainloop_dispatch(loop.get());
    }
  }
  pa_context_disconnect(context.get());
  return status;
}

PermissionStatus DesktopPermissionsHAL::accessibilityStatus() {
  auto bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return PermissionStatus::denied;
  auto get = QDBusMessage::createMethodCall(atspiService, atspiPath, propertiesInterface, QStringLiteral("Get"));
  get << statusInterface << QStringLiteral("IsEnabled");
  const QDBusReply<QDBusVariant> enabled = bus.call(get, QDBus::Block, busTimeoutMs);
  if (!enabled.isValid()) return PermissionStatus::denied;
  return enabled.value().variant().toBool() ? PermissionStatus::granted : PermissionStatus::denied;
}

PermissionStatus DesktopPermissionsHAL::probe(PermissionKind kind) {
  switch (kind) {
    case PermissionKind::microphone: return microphoneStatus();
    case PermissionKind::accessibility: return accessibilityStatus();
    case PermissionKind::audioCapture: return PermissionStatus::unknown;  // remembered, never probed
  }
  return PermissionStatus::unknown;
}

void DesktopPermissionsHAL::wakeAccessibility(std::function<void(bool)> answered) {
  auto bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    answered(false);
    return;
  }
  auto set = QDBusMessage::createMethodCall(atspiService, atspiPath, propertiesInterface, QStringLiteral("Set"));
  set << statusInterface << QStringLiteral("IsEnabled") << QVariant::fromValue(QDBusVariant(true));
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(set, busTimeoutMs));
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                   [answered = std::move(answered)](QDBusPendingCallWatcher* call) {
                     answered(!call->isError());
                     call->deleteLater();
                   });
}

PermissionsHAL DesktopPermissionsHAL::live(const UserDefaults& defaults, PermissionStatusCache& statuses,
                                           std::function<void(PermissionKind)> explain) {
  return {[&defaults, &statuses](PermissionKind kind) {
            return kind == PermissionKind::audioCapture ? Permissions::lastAudioCaptureOutcome(defaults)
                                                        : statuses.status(kind);
          },
          [explain, &statuses](PermissionKind kind) {
            if (kind != PermissionKind::accessibility) {
              explain(kind);
              return;
            }
            // Switching the bus on is the only grant a session can give itself.
            wakeAccessibility([explain, &statuses](bool woken) {
              if (!woken) explain(PermissionKind::accessibility);
              statuses.refresh();
            });
          },
          explain};
}

}  // namespace zandurex
