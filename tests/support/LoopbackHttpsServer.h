#pragma once
// A real HTTPS server on 127.0.0.1 inside the test process, with a
// certificate made at build time (LoopbackCertificate.h names it). It serves
// in-memory files with byte ranges (Range, If-Range, Content-Range, 416) and
// can be told to misbehave per path: answer a fixed status, cut the
// connection or stall after some bytes, ignore ranges or validators, lie in
// Content-Range, or send no length.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
}

namespace zandurex::test {

class LoopbackHttpsServer {
 public:
  struct File {
    std::string body;
    std::string etag;          // sent when not empty
    std::string lastModified;  // sent when not empty
  };

  struct Misbehaviour {
    std::optional<int> status = {};            // answer this status with a short text body
    bool statusKeepsBody = false;              // …or with the file's own body
    std::optional<std::size_t> cutAfter = {};  // close the connection after this many body bytes
    std::optional<std::size_t> stallAfter = {};  // then wait until released or stopped
    bool ignoreRange = false;             // always the whole file with 200
    bool ignoreIfRange = false;           // a range of the current file even for a stale validator
    std::optional<std::int64_t> claimedStart = {};  // Content-Range names this start instead
    bool noLength = false;                // chunked, no Content-Length
  };

  struct Request {
    std::string path;
    std::optional<std::string> range;
    std::optional<std::string> ifRange;
  };

  LoopbackHttpsServer();
  ~LoopbackHttpsServer();

  LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
  LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;

  // "https://127.0.0.1:<port>" followed by the path (which starts with "/").
  std::string url(const std::string& path) const;

  void serve(const std::string& path, File file);
  void misbehave(const std::string& path, Misbehaviour misbehaviour);
  void behave(const std::string& path);

  // Every request for the path so far, in order.
  std::vector<Request> requests(const std::string& path) const;
  // Lets stalled answers end (their connections are closed).
  void releaseStalled();

  // The certificate file a client must trust to talk to this server.
  static std::string certificate();

 private:
  struct State;
  std::shared_ptr<State> state_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace zandurex::test
