#pragma once

#include <functional>
#include <utility>

namespace zandurex {

// Keeps one observer registered for exactly as long as it lives: destroying
// (or reassigning) the token unregisters it. Move-only; share it through a
// shared_ptr when several owners must keep the registration. A token never
// keeps the observed object alive and may outlive it.
class [[nodiscard]] ObserverToken {
 public:
  ObserverToken() = default;
  explicit ObserverToken(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  ObserverToken(ObserverToken&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
  ObserverToken& operator=(ObserverToken&& other) noexcept {
    if (this != &other) {
      release();
      cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
  }
  ObserverToken(const ObserverToken&) = delete;
  ObserverToken& operator=(const ObserverToken&) = delete;
  ~ObserverToken() { release(); }

 private:
  void release() {
    if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
  }

  std::function<void()> cancel_;
};

}  // namespace zandurex
