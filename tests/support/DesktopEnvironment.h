#pragma once
// What tools/test-env started for the tests, from the variables it exports:
// ZANDUREX_TEST_X11 / _AUDIO / _ATSPI are "1" when the display with its tray
// host and layouts, the PulseAudio server or the accessibility bus runs, and
// ZANDUREX_TEST_SKIP_REASON_X11 / _AUDIO / _ATSPI say why one does not.
// A test that needs one starts with ZANDUREX_REQUIRE_X11() (or _AUDIO, _ATSPI)
// and is skipped, never passed, without it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace zandurex::test {

// Empty when tools/test-env started the component ("X11", "AUDIO", "ATSPI"),
// else the reason it is missing.
inline std::string desktopComponentMissing(std::string_view component) {
    const std::string name(component);
    const char* started = std::getenv(("ZANDUREX_TEST_" + name).c_str());
    if (started != nullptr && std::string_view(started) == "1") return {};
    const char* reason = std::getenv(("ZANDUREX_TEST_SKIP_REASON_" + name).c_str());
    if (reason != nullptr && *reason != '\0') return reason;
    return "ZANDUREX_TEST_" + name + " is not set: run the tests through tools/test-env";
}

} // namespace zandurex::test

#define ZANDUREX_REQUIRE_DESKTOP_COMPONENT(component)                                         \
    do {                                                                                      \
        if (const std::string missing = ::zandurex::test::desktopComponentMissing(component); \
            !missing.empty())                                                                 \
            GTEST_SKIP() << "skipped: " << missing;                                           \
    } while (false)

#define ZANDUREX_REQUIRE_X11() ZANDUREX_REQUIRE_DESKTOP_COMPONENT("X11")
#define ZANDUREX_REQUIRE_AUDIO() ZANDUREX_REQUIRE_DESKTOP_COMPONENT("AUDIO")
#define ZANDUREX_REQUIRE_ATSPI() ZANDUREX_REQUIRE_DESKTOP_COMPONENT("ATSPI")
