#include "network/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <string>

#include "concurrency/CancellationError.h"
#include "network/HttpTransportError.h"

namespace zandurex {

namespace {

struct EasyRelease {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

struct ListRelease {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// What one transfer carries between libcurl's callbacks on this thread.
struct Transfer {
  CURL* handle = nullptr;
  HttpBodySink* sink = nullptr;
  std::stop_token stop;
  HttpResponse response;
  bool delivered = false;    // the sink has the response
  bool sinkEnded = false;    // the sink asked to stop
  bool cancelled = false;

  bool deliverResponse() {
    if (delivered) return !sinkEnded;
    delivered = true;
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    curl_off_t length = -1;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length >= 0) response.contentLength = static_cast<std::int64_t>(length);
    if (!sink->receiveResponse(response)) sinkEnded = true;
    return !sinkEnded;
  }
};

std::string trimmed(std::string text) {
  const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
  text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
  return text;
}

// One header line of any response on the way; a status line starts the head
// of the next response (after a redirect), so only the last head remains.
size_t onHeader(char* data, size_t size, size_t count, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  const std::string line(data, size * count);
  if (line.starts_with("HTTP/")) {
    transfer.response.headers.clear();
  } else if (const auto colon = line.find(':'); colon != std::string::npos) {
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    transfer.response.headers.emplace_back(trimmed(name), trimmed(line.substr(colon + 1)));
  }
  return size * count;
}

size_t onBody(char* data, size_t size, size_t count, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  if (transfer.stop.stop_requested()) {
    transfer.cancelled = true;
    return CURL_WRITEFUNC_ERROR;
  }
  if (!transfer.deliverResponse()) return CURL_WRITEFUNC_ERROR;
  if (!transfer.sink->receiveData(std::string_view(data, size * count))) {
    transfer.sinkEnded = true;
    return CURL_WRITEFUNC_ERROR;
  }
  return size * count;
}

int onProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto& transfer = *static_cast<Transfer*>(context);
  if (!transfer.stop.stop_requested()) return 0;
  transfer.cancelled = true;
  return 1;
}

HttpTransportError::Reason reasonOf(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return HttpTransportError::Reason::cannotConnect;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpTransportError::Reason::timedOut;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
      return HttpTransportError::Reason::secureConnection;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_TOO_MANY_REDIRECTS:
      return HttpTransportError::Reason::unsupportedURL;
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
      return HttpTransportError::Reason::badServerResponse;
    default:
      return HttpTransportError::Reason::other;
  }
}

void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Configuration{}) {}

CurlHttpClient::CurlHttpClient(Configuration configuration) : configuration_(std::move(configuration)) {
  globalInit();
}

void CurlHttpClient::get(const HttpRequest& request, HttpBodySink& sink, std::stop_token stop) {
  if (stop.stop_requested()) throw CancellationError();
  const std::unique_ptr<CURL, EasyRelease> handle(curl_easy_init());
  if (!handle) throw HttpTransportError(HttpTransportError::Reason::other, "curl_easy_init");
  Transfer transfer{handle.get(), &sink, stop, {}, false, false, false};

  std::unique_ptr<curl_slist, ListRelease> headers;
  for (const auto& [name, value] : request.headers) {
    const std::string line = name + ": " + value;
    headers.reset(curl_slist_append(headers.release(), line.c_str()));
  }
  CURL* easy = handle.get();
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (configuration_.trustedCertificates) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, configuration_.trustedCertificates->c_str());
  }
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
  const long idle = static_cast<long>(request.idleTimeout.count());
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, idle);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, idle);
  if (request.totalTimeout) curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.totalTimeout->count()));
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);

  const CURLcode code = curl_easy_perform(easy);
  if (transfer.cancelled) throw CancellationError();
  if (transfer.sinkEnded) return;
  if (code != CURLE_OK) throw HttpTransportError(reasonOf(code), curl_easy_strerror(code));
  // A head without body reaches the sink here.
  transfer.deliverResponse();
}

}  // namespace zandurex
