#include "concurrency/DetachedTask.h"

#include <thread>
#include <utility>

namespace zandurex {

void startDetachedTask(std::stop_token token, std::function<void(std::stop_token)> body) {
  std::thread([token = std::move(token), body = std::move(body)] { body(token); }).detach();
}

}  // namespace zandurex
