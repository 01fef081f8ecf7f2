#include "network/CurlSession.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "concurrency/DetachedTask.h"

namespace zandurex {

namespace {

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

struct Transfer {
    HttpSessionResponse response;
    std::stop_token stop;
    bool tooLarge = false;
};

bool isHttps(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() < scheme.size()) return false;
    return std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

size_t writeBody(char* data, size_t size, size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    const size_t bytes = size * count;
    if (transfer.response.body.size() + bytes > CurlSession::maximumAnswerBytes) {
        transfer.tooLarge = true;
        return 0; // ends the transfer with a write error
    }
    transfer.response.body.append(data, bytes);
    return bytes;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

size_t writeHeader(char* data, size_t size, size_t count, void* context) {
    auto& headers = static_cast<Transfer*>(context)->response.headers;
    const std::string_view line(data, size * count);
    // Each answer of a redirect chain starts again with its status line.
    if (line.starts_with("HTTP/")) headers.clear();
    const auto colon = line.find(':');
    if (colon != std::string_view::npos) {
        std::string name(trimmed(line.substr(0, colon)));
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        headers.emplace_back(std::move(name), std::string(trimmed(line.substr(colon + 1))));
    }
    return size * count;
}

int checkStop(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(context)->stop.stop_requested() ? 1 : 0;
}

// libcurl's global set-up is not thread-safe; it runs once, before the first
// session exists.
void initialiseCurlOnce() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
}

} // namespace

std::shared_ptr<CurlSession> CurlSession::create(const NetworkPolicy::Rules& rules,
                                                 std::optional<std::filesystem::path> certificateAuthorities) {
    initialiseCurlOnce();
    return std::shared_ptr<CurlSession>(new CurlSession(rules, std::move(certificateAuthorities)));
}

CurlSession::CurlSession(const NetworkPolicy::Rules& rules, std::optional<std::filesystem::path> certificateAuthorities)
    : rules_(rules), certificateAuthorities_(std::move(certificateAuthorities)) {
    if (!rules_.cookies) return;
    cookies_.reset(curl_share_init());
    if (!cookies_) return; // then no cookies at all rather than unshared ones
    curl_share_setopt(cookies_.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    curl_share_setopt(cookies_.get(), CURLSHOPT_LOCKFUNC, &CurlSession::lockShare);
    curl_share_setopt(cookies_.get(), CURLSHOPT_UNLOCKFUNC, &CurlSession::unlockShare);
    curl_share_setopt(cookies_.get(), CURLSHOPT_USERDATA, this);
}

void CurlSession::lockShare(CURL*, curl_lock_data, curl_lock_access, void* session) {
    static_cast<CurlSession*>(session)->shareMutex_.lock();
}

void CurlSession::unlockShare(CURL*, curl_lock_data, void* session) {
    static_cast<CurlSession*>(session)->shareMutex_.unlock();
}

void CurlSession::send(HttpSessionRequest request, Completion completion, std::stop_token stop) {
    startDetachedTask(std::move(stop),
                      [session = shared_from_this(), request = std::move(request), completion = std::move(completion)](
                          std::stop_token token) { completion(session->perform(request, token)); });
}

HttpResult CurlSession::perform(const HttpSessionRequest& request, std::stop_token stop) {
    if (!isHttps(request.url)) return {std::nullopt, "only https requests are sent"};
    const std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) return {std::nullopt, "no transfer handle"};
    CURL* handle = easy.get();
    Transfer transfer;
    transfer.stop = stop;

    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (certificateAuthorities_) curl_easy_setopt(handle, CURLOPT_CAINFO, certificateAuthorities_->c_str());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    if (request.method != "GET") {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    // The wait for data: connecting, and any stretch without a byte moving.
    const long waitSeconds =
        static_cast<long>(request.timeout ? request.timeout->count() : rules_.requestTimeoutSeconds);
    if (waitSeconds > 0) {
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, waitSeconds);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, waitSeconds);
    }
    if (rules_.resourceTimeoutSeconds > 0)
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(rules_.resourceTimeoutSeconds));

    // libcurl keeps no cache of answers, so a session never has one.
    std::unique_ptr<curl_slist, HeaderListDeleter> headers;
    const auto addHeader = [&](const std::string& line) {
        curl_slist* longer = curl_slist_append(headers.get(), line.c_str());
        if (!longer) return false;
        headers.release();
        headers.reset(longer);
        return true;
    };
    for (const auto& [name, value] : request.headers) {
        if (!addHeader(name + ": " + value)) return {std::nullopt, "no memory for the headers"};
    }
    if (rules_.origin && !addHeader("Origin: " + *rules_.origin)) return {std::nullopt, "no memory for the headers"};
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());

    if (cookies_) {
        curl_easy_setopt(handle, CURLOPT_SHARE, cookies_.get());
        curl_easy_setopt(handle, CURLOPT_COOKIEFILE, ""); // the engine, in memory only
    }

    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &writeBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &writeHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &checkStop);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl_easy_perform(handle);
    if (transfer.tooLarge) return {std::nullopt, "answer too large"};
    if (code != CURLE_OK) return {std::nullopt, curl_easy_strerror(code)};
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    transfer.response.status = static_cast<int>(status);
    return {std::move(transfer.response), {}};
}

} // namespace zandurex
