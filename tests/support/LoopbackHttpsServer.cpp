#include "support/LoopbackHttpsServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace zandurex::test {

struct LoopbackHttpsServer::State {
  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, File> files;
  std::map<std::string, Misbehaviour> misbehaviours;
  std::vector<Request> requests;
  bool released = false;
};

namespace {

std::optional<std::string> headerOf(const httplib::Request& request, const char* name) {
  if (!request.has_header(name)) return std::nullopt;
  return request.get_header_value(name);
}

// "bytes=N-" only; anything else counts as no range.
std::optional<std::size_t> openRangeStart(const std::optional<std::string>& range) {
  if (!range || !range->starts_with("bytes=") || !range->ends_with("-")) return std::nullopt;
  try {
    return static_cast<std::size_t>(std::stoull(range->substr(6, range->size() - 7)));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

LoopbackHttpsServer::LoopbackHttpsServer()
    : state_(std::make_shared<State>()),
      server_(std::make_unique<httplib::SSLServer>(ZANDUREX_LOOPBACK_CERTIFICATE, ZANDUREX_LOOPBACK_KEY)) {
  if (!server_->is_valid()) throw std::runtime_error("the loopback certificate did not load");
  server_->Get(".*", [state = state_](const httplib::Request& request, httplib::Response& response) {
    // Ranges are answered here, never by the library behind our back.
    const_cast<httplib::Request&>(request).ranges.clear();
    const auto range = headerOf(request, "Range");
    const auto ifRange = headerOf(request, "If-Range");
    File file;
    Misbehaviour misbehaviour;
    {
      std::lock_guard lock(state->mutex);
      state->requests.push_back({request.path, range, ifRange});
      const auto found = state->files.find(request.path);
      if (found == state->files.end()) {
        response.status = 404;
        response.set_content("<html>not here</html>", "text/html");
        return;
      }
      file = found->second;
      if (const auto odd = state->misbehaviours.find(request.path); odd != state->misbehaviours.end()) {
        misbehaviour = odd->second;
      }
    }
    if (misbehaviour.status) {
      response.status = *misbehaviour.status;
      response.set_content(misbehaviour.statusKeepsBody ? file.body
                                                        : "<html>status " + std::to_string(*misbehaviour.status) + "</html>",
                           "text/html");
      return;
    }
    if (!file.etag.empty()) response.set_header("ETag", file.etag);
    if (!file.lastModified.empty()) response.set_header("Last-Modified", file.lastModified);

    std::size_t start = 0;
    const auto asked = misbehaviour.ignoreRange ? std::nullopt : openRangeStart(range);
    const bool validatorHolds =
        !ifRange || misbehaviour.ignoreIfRange || *ifRange == file.etag || *ifRange == file.lastModified;
    response.status = 200;
    if (asked && validatorHolds) {
      if (*asked >= file.body.size()) {
        response.status = 416;
        response.set_header("Content-Range", "bytes */" + std::to_string(file.body.size()));
        return;
      }
      start = *asked;
      response.status = 206;
      const auto claimed = misbehaviour.claimedStart ? static_cast<std::size_t>(*misbehaviour.claimedStart) : start;
      response.set_header("Content-Range", "bytes " + std::to_string(claimed) + "-" +
                                               std::to_string(file.body.size() - 1) + "/" +
                                               std::to_string(file.body.size()));
    }
    const std::string body = file.body.substr(start);
    if (!misbehaviour.cutAfter && !misbehaviour.stallAfter && !misbehaviour.noLength) {
      response.set_content(body, "application/octet-stream");
      return;
    }
    auto provide = [state, body, misbehaviour](std::size_t offset, httplib::DataSink& sink) {
      const std::size_t limit = misbehaviour.cutAfter    ? *misbehaviour.cutAfter
                                : misbehaviour.stallAfter ? *misbehaviour.stallAfter
                                                          : body.size();
      if (offset < std::min(limit, body.size())) {
        const std::size_t chunk = std::min<std::size_t>({4096, limit - offset, body.size() - offset});
        sink.write(body.data() + offset, chunk);
        return true;
      }
      if (offset >= body.size()) {
        if (misbehaviour.noLength) sink.done();
        return !misbehaviour.cutAfter && !misbehaviour.stallAfter;
      }
      if (misbehaviour.stallAfter) {
        std::unique_lock lock(state->mutex);
        state->changed.wait(lock, [&] { return state->released; });
      }
      return false;  // the connection is closed mid-body
    };
    if (misbehaviour.noLength) {
      response.set_chunked_content_provider(
          "application/octet-stream",
          [provide](std::size_t offset, httplib::DataSink& sink) { return provide(offset, sink); });
    } else {
      response.set_content_provider(
          body.size(), "application/octet-stream",
          [provide](std::size_t offset, std::size_t, httplib::DataSink& sink) { return provide(offset, sink); });
    }
  });
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the loopback server found no port");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackHttpsServer::~LoopbackHttpsServer() {
  releaseStalled();
  server_->stop();
  thread_.join();
}

std::string LoopbackHttpsServer::url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void LoopbackHttpsServer::serve(const std::string& path, File file) {
  std::lock_guard lock(state_->mutex);
  state_->files.insert_or_assign(path, std::move(file));
}

void LoopbackHttpsServer::misbehave(const std::string& path, Misbehaviour misbehaviour) {
  std::lock_guard lock(state_->mutex);
  state_->misbehaviours.insert_or_assign(path, misbehaviour);
}

void LoopbackHttpsServer::behave(const std::string& path) {
  std::lock_guard lock(state_->mutex);
  state_->misbehaviours.erase(path);
}

std::vector<LoopbackHttpsServer::Request> LoopbackHttpsServer::requests(const std::string& path) const {
  std::lock_guard lock(state_->mutex);
  std::vector<Request> matching;
  for (const auto& request : state_->requests) {
    if (request.path == path) matching.push_back(request);
  }
  return matching;
}

void LoopbackHttpsServer::releaseStalled() {
  std::lock_guard lock(state_->mutex);
  state_->released = true;
  state_->changed.notify_all();
}

std::string LoopbackHttpsServer::certificate() { return ZANDUREX_LOOPBACK_CERTIFICATE; }

}  // namespace zandurex::test
