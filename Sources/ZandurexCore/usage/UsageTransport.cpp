#include "usage/UsageTransport.h"

#include <utility>

namespace zandurex {

UsageTransport mainThreadTransport(std::shared_ptr<HttpSession> session, MainQueue& mainQueue) {
  return [session = std::move(session), &mainQueue](HttpSessionRequest request,
                                                    std::function<void(HttpResult)> completion) {
    session->send(std::move(request), [&mainQueue, completion = std::move(completion)](HttpResult result) {
      mainQueue.post([completion, result = std::move(result)] { completion(result); });
    });
  };
}

}  // namespace zandurex
