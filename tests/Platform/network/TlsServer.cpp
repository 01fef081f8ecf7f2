#include "network/TlsServer.h"

namespace zandurex::test {

TlsServer::TlsServer(const TestCertificate& certificate, const std::function<void(httplib::SSLServer&)>& routes)
    : server_(certificate.certificate.c_str(), certificate.key.c_str()) {
    routes(server_);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
}

TlsServer::~TlsServer() {
    server_.stop();
    thread_.join();
}

std::string TlsServer::url(std::string_view path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

} // namespace zandurex::test
