#include "events/LinuxSystemEvents.h"

#include <xcb/xcb.h>
#include <QAbstractEventDispatcher>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QGuiApplication>
#include <QScreen>

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "desktop/QtXcbConnection.h"

namespace zandurex {

namespace {

const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
// Screen savers publish the interface at either path.
const QString kScreenSaverPaths[] = {QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("/ScreenSaver")};

} // namespace

LinuxSystemEvents::LinuxSystemEvents(QDBusConnection systemBus, QDBusConnection sessionBus)
    : systemBus_(std::move(systemBus)), sessionBus_(std::move(sessionBus)) {
    screensSettled_.setSingleShot(true);
    screensSettled_.setInterval(0);
    connect(&screensSettled_, &QTimer::timeout, this,
            [this] { send(SystemEvent::screensRearranged, currentScreens()); });
}

LinuxSystemEvents::~LinuxSystemEvents() { stop(); }

std::vector<SystemEvent> LinuxSystemEvents::start(Deliver deliver) {
    stop();
    deliver_ = std::move(deliver);
    std::vector<SystemEvent> unavailable = {SystemEvent::screensDidSleep, SystemEvent::screensDidWake};
    if (!connectLogind()) {
        unavailable.push_back(SystemEvent::willSleep);
        unavailable.push_back(SystemEvent::didWake);
    }
    const bool session = connectSession();
    if (!session) {
        unavailable.push_back(SystemEvent::sessionResignedActive);
        unavailable.push_back(SystemEvent::sessionBecameActive);
    }
    if (!connectScreenSaver() && !session) {
        unavailable.push_back(SystemEvent::screenLocked);
        unavailable.push_back(SystemEvent::screenUnlocked);
    }
    if (!connectScreens()) unavailable.push_back(SystemEvent::screensRearranged);
    if (!connectDesktops()) unavailable.push_back(SystemEvent::spaceChanged);
    return unavailable;
}

void LinuxSystemEvents::stop() {
    deliver_ = nullptr;
    systemBus_.disconnect(kLogind, kLogindPath, kManager, QStringLiteral("PrepareForSleep"), this,
                          SLOT(prepareForSleep(bool)));
    if (!sessionPath_.isEmpty()) {
        systemBus_.disconnect(kLogind, sessionPath_, kSession, QStringLiteral("Lock"), this, SLOT(sessionLocked()));
        systemBus_.disconnect(kLogind, sessionPath_, kSession, QStringLiteral("Unlock"), this, SLOT(sessionUnlocked()));
        systemBus_.disconnect(kLogind, sessionPath_, kProperties, QStringLiteral("PropertiesChanged"), this,
                              SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
        sessionPath_.clear();
    }
    for (const QString& path : kScreenSaverPaths) {
        sessionBus_.disconnect(QString(), path, kScreenSaver, QStringLiteral("ActiveChanged"), this,
                               SLOT(screenSaverActiveChanged(bool)));
    }
    for (const auto& connection : std::as_const(screenConnections_)) QObject::disconnect(connection);
    screenConnections_.clear();
    screensSettled_.stop();
    if (filtering_) {
        if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->removeNativeEventFilter(this);
        filtering_ = false;
    }
}

bool LinuxSystemEvents::connectLogind() {
    if (!systemBus_.isConnected() || !systemBus_.interface() ||
        !systemBus_.interface()->isServiceRegistered(kLogind).value())
        return false;
    return systemBus_.connect(kLogind, kLogindPath, kManager, QStringLiteral("PrepareForSleep"), this,
                              SLOT(prepareForSleep(bool)));
}

bool LinuxSystemEvents::connectSession() {
    if (!systemBus_.isConnected()) return false;
    QDBusMessage ask =
        QDBusMessage::createMethodCall(kLogind, kLogindPath, kManager, QStringLiteral("GetSessionByPID"));
    ask << static_cast<uint>(::getpid());
    const QDBusReply<QDBusObjectPath> session = systemBus_.call(ask, QDBus::Block, 2000);
    if (!session.isValid()) return false;
    sessionPath_ = session.value().path();
    const bool connected =
        systemBus_.connect(kLogind, sessionPath_, kSession, QStringLiteral("Lock"), this, SLOT(sessionLocked())) &&
        systemBus_.connect(kLogind, sessionPath_, kSession, QStringLiteral("Unlock"), this, SLOT(sessionUnlocked())) &&
        systemBus_.connect(kLogind, sessionPath_, kProperties, QStringLiteral("PropertiesChanged"), this,
                           SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
    return connected;
}

bool LinuxSystemEvents::connectScreenSaver() {
    if (!sessionBus_.isConnected()) return false;
    bool connected = false;
    for (const QString& path : kScreenSaverPaths) {
        connected = sessionBus_.connect(QString(), path, kScreenSaver, QStringLiteral("ActiveChanged"), this,
                                        SLOT(screenSaverActiveChanged(bool))) ||
                    connected;
    }
    return connected;
}

bool LinuxSystemEvents::connectScreens() {
    if (!qGuiApp) return false;
    const auto changed = [this] { screensSettled_.start(); };
    screenConnections_ << QObject::connect(qGuiApp, &QGuiApplication::screenAdded, this,
                                           [this, changed](QScreen* screen) {
                                               watchScreen(screen);
                                               changed();
                                           });
    screenConnections_ << QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, this, changed);
    screenConnections_ << QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, changed);
    for (QScreen* screen : QGuiApplication::screens()) watchScreen(screen);
    return true;
}

void LinuxSystemEvents::watchScreen(QScreen* screen) {
    screenConnections_ << QObject::connect(screen, &QScreen::geometryChanged, this,
                                           [this] { screensSettled_.start(); });
}

bool LinuxSystemEvents::connectDesktops() {
    xcb_connection_t* connection = qtXcbConnection();
    if (!connection) return false;
    const xcb_window_t root = xcbRootWindow(connection);
    if (root == XCB_WINDOW_NONE) return false;
    const char name[] = "_NET_CURRENT_DESKTOP";
    const XcbReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr));
    if (!atom) return false;
    desktopAtom_ = atom->atom;
    // Adds property changes to what this client already hears from the root
    // window; replacing the mask would take Qt's own events away.
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root), nullptr));
    if (!attributes) return false;
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    lastDesktop_ = currentDesktop();
    auto* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) return false;
    dispatcher->installNativeEventFilter(this);
    filtering_ = true;
    return true;
}

std::optional<std::uint32_t> LinuxSystemEvents::currentDesktop() const {
    xcb_connection_t* connection = qtXcbConnection();
    if (!connection) return std::nullopt;
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, xcbRootWindow(connection), desktopAtom_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) return std::nullopt;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

bool LinuxSystemEvents::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (property->atom != desktopAtom_) return false;
    const auto desktop = currentDesktop();
    // Setting the same desktop again is no switch.
    if (desktop && desktop != lastDesktop_) {
        const bool known = lastDesktop_.has_value();
        lastDesktop_ = desktop;
        if (known) send(SystemEvent::spaceChanged);
    }
    return false; // Qt still sees the event
}

std::vector<ScreenFrame> LinuxSystemEvents::currentScreens() {
    std::vector<ScreenFrame> frames;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return frames;
    const QRect main = primary->geometry();
    const int mainBottom = main.y() + main.height();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect frame = screen->geometry();
        frames.push_back({static_cast<double>(frame.x()),
                          static_cast<double>(mainBottom - (frame.y() + frame.height())),
                          static_cast<double>(frame.width()), static_cast<double>(frame.height())});
    }
    return frames;
}

void LinuxSystemEvents::prepareForSleep(bool starting) {
    send(starting ? SystemEvent::willSleep : SystemEvent::didWake);
}

void LinuxSystemEvents::screenSaverActiveChanged(bool active) {
    send(active ? SystemEvent::screenLocked : SystemEvent::screenUnlocked);
}

void LinuxSystemEvents::sessionLocked() { send(SystemEvent::screenLocked); }

void LinuxSystemEvents::sessionUnlocked() { send(SystemEvent::screenUnlocked); }

void LinuxSystemEvents::sessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                                 const QStringList&) {
    if (interface != kSession) return;
    const auto active = changed.constFind(QStringLiteral("Active"));
    if (active == changed.constEnd()) return;
    send(active->toBool() ? SystemEvent::sessionBecameActive : SystemEvent::sessionResignedActive);
}

void LinuxSystemEvents::send(SystemEvent event, std::vector<ScreenFrame> screens) {
    if (deliver_) deliver_({event, std::move(screens)});
}

} // namespace zandurex
