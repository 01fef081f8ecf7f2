#include "network/HttpBodyFetch.h"

namespace zandurex {

namespace {

class BodyCollector final : public HttpBodySink {
 public:
  explicit BodyCollector(std::size_t limit) : limit_(limit) {}

  bool receiveResponse(const HttpResponse& response) override {
    status_ = response.status;
    return status_ >= 200 && status_ <= 299;
  }

  bool receiveData(std::string_view chunk) override {
    if (body_.size() + chunk.size() > limit_) {
      tooLarge_ = true;
      return false;
    }
    body_.append(chunk);
    return true;
  }

  int status() const { return status_; }
  bool tooLarge() const { return tooLarge_; }
  std::string take() { return std::move(body_); }

 private:
  std::size_t limit_;
  int status_ = 0;
  bool tooLarge_ = false;
  std::string body_;
};

}  // namespace

std::string HttpBodyFetch::body(StreamingHttpClient& client, const HttpRequest& request, std::size_t limit,
                                std::stop_token stop) {
  BodyCollector collector(limit);
  client.get(request, collector, stop);
  if (collector.status() < 200 || collector.status() > 299) {
    throw Refused("ответ " + std::to_string(collector.status()));
  }
  if (collector.tooLarge()) throw Refused("ответ длиннее " + std::to_string(limit) + " байт");
  return collector.take();
}

}  // namespace zandurex
