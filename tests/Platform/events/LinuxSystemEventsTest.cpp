// The Linux system events on the test session's display and D-Bus session
// bus; logind is stood in for by a connection of the test that owns its name.
#include "events/LinuxSystemEvents.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "support/DesktopEnvironment.h"

namespace zandurex {
namespace {

using namespace std::chrono_literals;

QGuiApplication& guiApplication() {
    static int argc = 1;
    static char name[] = "system-events-test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return application;
}

bool runEventsUntil(const std::function<bool()>& holds) {
    const QDeadlineTimer deadline(10s);
    while (!holds()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Another X client, which moves the window manager's current desktop.
class DesktopSwitcher {
public:
    DesktopSwitcher() : connection_(xcb_connect(nullptr, nullptr)) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const char name[] = "_NET_CURRENT_DESKTOP";
        auto* reply =
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
        atom_ = reply->atom;
        std::free(reply);
    }
    ~DesktopSwitcher() { xcb_disconnect(connection_); }

    void show(std::uint32_t desktop) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, root_, atom_, XCB_ATOM_CARDINAL, 32, 1, &desktop);
        xcb_flush(connection_);
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t atom_;
};

struct LinuxSystemEventsTest : testing::Test {
    std::vector<SystemEvent> events;
    std::vector<SystemEventNotice> notices;

    void SetUp() override {
        ZANDUREX_REQUIRE_X11();
        guiApplication();
        if (!QDBusConnection::sessionBus().isConnected()) GTEST_SKIP() << "skipped: no D-Bus session bus";
    }

    SystemEventSource::Deliver collect() {
        return [this](const SystemEventNotice& notice) {
            events.push_back(notice.event);
            notices.push_back(notice);
        };
    }

    std::size_t count(SystemEvent event) const { return std::count(events.begin(), events.end(), event); }

    // Sends the signal until its event arrives: the bus adds a subscription
    // asynchronously, so a signal sent at once may pass before it is in place.
    bool emitUntilSeen(QDBusConnection& emitter, const QDBusMessage& signal, SystemEvent expected) {
        const QDeadlineTimer deadline(10s);
        while (count(expected) == 0) {
            if (deadline.hasExpired() || !emitter.send(signal)) return false;
            const QDeadlineTimer pause(50ms);
            while (count(expected) == 0 && !pause.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }
};

TEST_F(LinuxSystemEventsTest, DesktopSwitchesAreNoticedOncePerChange) {
    DesktopSwitcher switcher;
    switcher.show(0);
    LinuxSystemEvents source;
    const auto unavailable = source.start(collect());
    EXPECT_EQ(std::count(unavailable.begin(), unavailable.end(), SystemEvent::spaceChanged), 0);
    switcher.show(1);
    ASSERT_TRUE(runEventsUntil([&] { return count(SystemEvent::spaceChanged) == 1; }));
    switcher.show(1);
    switcher.show(2);
    ASSERT_TRUE(runEventsUntil([&] { return count(SystemEvent::spaceChanged) == 2; }));
    source.stop();
    switcher.show(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(count(SystemEvent::spaceChanged), 2u);
}

TEST_F(LinuxSystemEventsTest, ScreenSaverLocksAndUnlocks) {
    LinuxSystemEvents source;
    source.start(collect());
    auto emitter = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("screen-saver"));
    const auto activeChanged = [&](bool active) {
        QDBusMessage signal =
            QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                       QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("ActiveChanged"));
        signal << active;
        return signal;
    };
    ASSERT_TRUE(emitUntilSeen(emitter, activeChanged(true), SystemEvent::screenLocked));
    EXPECT_EQ(count(SystemEvent::screenUnlocked), 0u);
    ASSERT_TRUE(emitUntilSeen(emitter, activeChanged(false), SystemEvent::screenUnlocked));
    QDBusConnection::disconnectFromBus(QStringLiteral("screen-saver"));
}

TEST_F(LinuxSystemEventsTest, SleepAndWakeFromLogind) {
    auto logind = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("logind"));
    ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));
    LinuxSystemEvents source(QDBusConnection::sessionBus());
    const auto unavailable = source.start(collect());
    EXPECT_EQ(std::count(unavailable.begin(), unavailable.end(), SystemEvent::willSleep), 0);
    const auto prepareForSleep = [](bool starting) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                                         QStringLiteral("PrepareForSleep"));
        signal << starting;
        return signal;
    };
    ASSERT_TRUE(emitUntilSeen(logind, prepareForSleep(true), SystemEvent::willSleep));
    EXPECT_EQ(count(SystemEvent::didWake), 0u);
    ASSERT_TRUE(emitUntilSeen(logind, prepareForSleep(false), SystemEvent::didWake));
    logind.unregisterService(QStringLiteral("org.freedesktop.login1"));
    QDBusConnection::disconnectFromBus(QStringLiteral("logind"));
}

TEST_F(LinuxSystemEventsTest, WithoutBusesTheirEventsAreUnavailable) {
    LinuxSystemEvents source(QDBusConnection(QStringLiteral("not connected")),
                             QDBusConnection(QStringLiteral("not connected either")));
    auto unavailable = source.start(collect());
    std::sort(unavailable.begin(), unavailable.end());
    std::vector<SystemEvent> expected = {SystemEvent::willSleep,
                                         SystemEvent::didWake,
                                         SystemEvent::screensDidSleep,
                                         SystemEvent::screensDidWake,
                                         SystemEvent::sessionResignedActive,
                                         SystemEvent::sessionBecameActive,
                                         SystemEvent::screenLocked,
                                         SystemEvent::screenUnlocked};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(unavailable, expected);
}

TEST_F(LinuxSystemEventsTest, ScreensOfTheDisplay) {
    const auto screens = LinuxSystemEvents::currentScreens();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0].left, 0);
    EXPECT_EQ(screens[0].bottom, 0);
    EXPECT_EQ(screens[0].width, 1280);
    EXPECT_EQ(screens[0].height, 800);
}

} // namespace
} // namespace zandurex
