#pragma once
// The process-wide table of live keyboard sessions and the three requests
// that create, step and close them. Every answer except the one to a null
// request carries a status; none of them ever refuses with nothing.
#include <optional>
#include <string>

namespace kolvi::keyboard_session {

inline constexpr std::size_t kMaxSessions = 64;

std::optional<std::string> create(const char* request);
std::optional<std::string> step(const char* request);
std::optional<std::string> close(const char* request);

}  // namespace kolvi::keyboard_session
