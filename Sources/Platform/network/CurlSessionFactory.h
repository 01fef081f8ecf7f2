#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "network/HttpSession.h"

namespace zandurex {

// HTTP sessions over libcurl. Each session with cookies owns one cookie
// engine that all its requests share (and no other session sees); a session
// without cookies neither sends nor stores any. TLS peers are always
// verified, against the system's certificate authorities or, for tests, the
// given bundle; only https is spoken, redirects included.
class CurlSessionFactory final : public HttpSessionFactory {
public:
    explicit CurlSessionFactory(std::optional<std::filesystem::path> certificateAuthorities = std::nullopt);

    using HttpSessionFactory::session;
    std::shared_ptr<HttpSession> session(const NetworkPolicy::Rules& rules) override;

private:
    std::optional<std::filesystem::path> certificateAuthorities_;
};

} // namespace zandurex
