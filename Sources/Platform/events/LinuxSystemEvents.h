#pragma once

#include <QAbstractNativeEventFilter>
#include <QDBusConnection>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <QVariantMap>

class QScreen;

#include <cstdint>
#include <optional>
#include <vector>

#include "diagnostics/SystemEventSource.h"

namespace zandurex {

// The system events of a Linux desktop session: sleep and wake from logind's
// PrepareForSleep; the login session going to the background and back from
// the logind session's Active property; lock and unlock from the logind
// session's Lock/Unlock signals or the screen saver's ActiveChanged; the
// screens from Qt; desktop switches from the root window's
// _NET_CURRENT_DESKTOP. Screens going dark and lighting up have no notice
// here. Main thread; needs a QGuiApplication for the screens and an X11
// session for the desktops.
class LinuxSystemEvents final : public QObject, public SystemEventSource, private QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // The system bus is where logind lives; the session bus carries the
    // screen saver. Tests pass stand-ins.
    explicit LinuxSystemEvents(QDBusConnection systemBus = QDBusConnection::systemBus(),
                               QDBusConnection sessionBus = QDBusConnection::sessionBus());
    ~LinuxSystemEvents() override;

    std::vector<SystemEvent> start(Deliver deliver) override;
    void stop() override;

    // Every screen Qt lists, its bottom edge counted upwards from the bottom
    // of the primary screen.
    static std::vector<ScreenFrame> currentScreens();

private slots:
    void prepareForSleep(bool starting);
    void screenSaverActiveChanged(bool active);
    void sessionLocked();
    void sessionUnlocked();
    void sessionPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    bool connectLogind();
    bool connectSession();
    bool connectScreenSaver();
    bool connectScreens();
    void watchScreen(QScreen* screen);
    bool connectDesktops();
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    std::optional<std::uint32_t> currentDesktop() const;
    void send(SystemEvent event, std::vector<ScreenFrame> screens = {});

    QDBusConnection systemBus_;
    QDBusConnection sessionBus_;
    Deliver deliver_;
    QString sessionPath_;
    QList<QMetaObject::Connection> screenConnections_;
    QTimer screensSettled_; // one notice for a burst of screen changes
    bool filtering_ = false;
    std::uint32_t desktopAtom_ = 0;
    std::optional<std::uint32_t> lastDesktop_;
};

} // namespace zandurex
