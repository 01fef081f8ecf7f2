#pragma once

#include <cstdlib>
#include <functional>

#include "localization/PreferredLanguages.h"

namespace zandurex {

// The preferred languages as gettext reads them from the environment: the
// LANGUAGE list (ignored under the C locale, as gettext does), then the
// messages locale from LC_ALL, else LC_MESSAGES, else LANG. Code sets and
// modifiers are dropped ("de_AT.UTF-8@euro" gives "de_AT"); "C", "POSIX" and
// malformed entries are skipped; repeats are kept once. Read on every call.
class EnvironmentPreferredLanguages final : public PreferredLanguages {
 public:
  using Lookup = std::function<const char*(const char* name)>;

  // `lookup` reads one environment variable (null when unset).
  explicit EnvironmentPreferredLanguages(Lookup lookup = [](const char* name) { return std::getenv(name); });

  std::vector<std::string> preferredLanguages() const override;

 private:
  Lookup lookup_;
};

}  // namespace zandurex
