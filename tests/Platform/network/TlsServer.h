#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "network/TestCertificate.h"

namespace zandurex::test {

// An https server on 127.0.0.1 with the test certificate. The routes are set
// before it listens; it stops when destroyed, so whatever a handler waits for
// must be released before.
class TlsServer {
public:
    TlsServer(const TestCertificate& certificate, const std::function<void(httplib::SSLServer&)>& routes);
    ~TlsServer();

    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;

    std::string url(std::string_view path) const;

private:
    httplib::SSLServer server_;
    int port_ = 0;
    std::thread thread_;
};

} // namespace zandurex::test
