#pragma once

#include <functional>
#include <stop_token>

namespace zandurex {

// Runs the body once on a thread of its own that nobody joins: the short-lived
// tasks of deadline races, hold caps and watchdogs. The body gets the token;
// whoever holds its stop source can ask it to end early. The body must keep
// alive (own, or hold weakly and check) everything it touches, because its
// starter may be gone before it ends. Throws std::system_error when no thread
// can be started.
void startDetachedTask(std::stop_token token, std::function<void(std::stop_token)> body);

}  // namespace zandurex
