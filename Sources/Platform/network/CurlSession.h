#pragma once

#include <curl/curl.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "network/HttpSession.h"

namespace zandurex {

// One libcurl session: every request runs on a task of its own with a fresh
// easy handle; handles of a session with cookies share one cookie engine.
class CurlSession final : public HttpSession, public std::enable_shared_from_this<CurlSession> {
public:
    static std::shared_ptr<CurlSession> create(const NetworkPolicy::Rules& rules,
                                               std::optional<std::filesystem::path> certificateAuthorities);

    void send(HttpSessionRequest request, Completion completion, std::stop_token stop) override;

    // Answers larger than this end the request with a failure.
    static constexpr std::size_t maximumAnswerBytes = 32 * 1024 * 1024;

private:
    struct ShareDeleter {
        void operator()(CURLSH* share) const { curl_share_cleanup(share); }
    };

    CurlSession(const NetworkPolicy::Rules& rules, std::optional<std::filesystem::path> certificateAuthorities);

    HttpResult perform(const HttpSessionRequest& request, std::stop_token stop);

    static void lockShare(CURL*, curl_lock_data, curl_lock_access, void* session);
    static void unlockShare(CURL*, curl_lock_data, void* session);

    const NetworkPolicy::Rules rules_;
    const std::optional<std::filesystem::path> certificateAuthorities_;
    std::mutex shareMutex_;
    std::unique_ptr<CURLSH, ShareDeleter> cookies_; // null without cookies
};

} // namespace zandurex
