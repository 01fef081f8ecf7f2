#pragma once

#include <functional>
#include <memory>

#include "concurrency/MainQueue.h"
#include "network/HttpSession.h"

namespace zandurex {

// Sends one request of the usage sender; the completion runs once, on the
// main thread.
using UsageTransport = std::function<void(HttpSessionRequest, std::function<void(HttpResult)>)>;

// Over a session, with the completion handed to the main queue, which must
// outlive every request.
UsageTransport mainThreadTransport(std::shared_ptr<HttpSession> session, MainQueue& mainQueue);

}  // namespace zandurex
