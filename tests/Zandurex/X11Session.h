#pragma once
// A test's own connection to the display tools/test-env started: finds the
// windows of another process, reads their pixels and sends input through XTest.
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string_view>

using Display = struct _XDisplay;

namespace zandurex::test {

using WindowId = unsigned long;

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

class X11Session {
public:
    X11Session(); // throws std::runtime_error without a display
    ~X11Session();
    X11Session(const X11Session&) = delete;
    X11Session& operator=(const X11Session&) = delete;

    // A viewable window of the process that another client's window holds,
    // as the tray host holds a docked icon.
    std::optional<WindowId> embeddedWindowOf(pid_t pid);

    // A viewable top-level window of the process (a menu, a panel).
    std::optional<WindowId> topLevelWindowOf(pid_t pid);

    ScreenPoint centreOf(WindowId window);

    // Whether any pixel of the window has exactly this 0xRRGGBB colour.
    bool showsColour(WindowId window, std::uint32_t rgb);

    void click(ScreenPoint at, unsigned button);
    // The window that receives key presses now.
    WindowId inputFocus();
    // Presses the left button at from, moves to to in a few steps, releases.
    void drag(ScreenPoint from, ScreenPoint to);
    void tapKey(std::string_view keysymName);

private:
    std::optional<pid_t> pidOf(WindowId window);
    bool viewable(WindowId window);

    Display* display_ = nullptr;
};

} // namespace zandurex::test
