#include "app/LinkRouter.h"

#include <algorithm>
#include <string_view>

namespace zandurex {

bool LinkRouter::isVerifyEmailLink(const std::string& url) {
  const std::string_view link(verifyEmailLink);
  if (!url.starts_with(link)) return false;
  const std::string_view rest = std::string_view(url).substr(link.size());
  return rest.empty() || rest.front() == '?' || rest.front() == '/' || rest.front() == '#';
}

void LinkRouter::open(const std::vector<std::string>& urls) {
  const bool verified = std::any_of(urls.begin(), urls.end(), isVerifyEmailLink);
  if (verified) {
    journal_("ссылка подтверждения почты: обновляю состояние");
    if (onEmailVerified_) onEmailVerified_();
  }
  if (huntLinks_.handle(urls)) {
    journal_(huntLinks_.hasPending() ? "ссылка на отчёт: окно ещё не готово, откроется позже"
                                         : "ссылка на отчёт: открыто");
    return;
  }
  if (!verified) journal_("ссылка схемы zandurex: не ссылка на отчёт, пропущена");
}

}  // namespace zandurex
