#pragma once
// A usage transport that records every request and answers with the status
// the test scripted (200 when none is left; nothing for "no network"), either
// at once or when the test releases the held answers.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "usage/UsageTransport.h"

namespace zandurex::test {

class FakeTransport {
 public:
  std::vector<HttpSessionRequest> requests;
  std::deque<std::optional<int>> statuses;  // nothing: the request fails
  bool holdAnswers = false;

  UsageTransport transport() {
    return [this](HttpSessionRequest request, std::function<void(HttpResult)> completion) {
      requests.push_back(std::move(request));
      std::optional<int> status = 200;
      if (!statuses.empty()) {
        status = statuses.front();
        statuses.pop_front();
      }
      HttpResult result;
      if (status) result.response = HttpSessionResponse{*status, {}, "{}"};
      if (holdAnswers) {
        held_.push_back([completion, result] { completion(result); });
      } else {
        completion(result);
      }
    };
  }

  void releaseAnswers() {
    auto answers = std::move(held_);
    held_.clear();
    for (auto& answer : answers) answer();
  }

  std::size_t heldAnswers() const { return held_.size(); }

 private:
  std::vector<std::function<void()>> held_;
};

}  // namespace zandurex::test
