#include "network/CurlSessionFactory.h"

#include <utility>

#include "network/CurlSession.h"

namespace zandurex {

CurlSessionFactory::CurlSessionFactory(std::optional<std::filesystem::path> certificateAuthorities)
    : certificateAuthorities_(std::move(certificateAuthorities)) {}

std::shared_ptr<HttpSession> CurlSessionFactory::session(const NetworkPolicy::Rules& rules) {
    return CurlSession::create(rules, certificateAuthorities_);
}

} // namespace zandurex
