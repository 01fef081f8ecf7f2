#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/HuntLinks.h"

namespace zandurex {

// Routes "zandurex://" links opened in the application: e-mail verification,
// then report links; anything else is logged and dropped. Main thread.
class LinkRouter {
 public:
  static constexpr const char* verifyEmailLink = "zandurex://verify-email";

  LinkRouter(std::function<void(std::string)> journal, HuntLinks& huntLinks, std::function<void()> onEmailVerified)
      : journal_(std::move(journal)), huntLinks_(huntLinks), onEmailVerified_(std::move(onEmailVerified)) {}

  void open(const std::vector<std::string>& urls);

  static bool isVerifyEmailLink(const std::string& url);

 private:
  std::function<void(std::string)> journal_;
  HuntLinks& huntLinks_;
  std::function<void()> onEmailVerified_;
};

}  // namespace zandurex
