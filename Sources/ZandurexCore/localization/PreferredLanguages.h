#pragma once

#include <string>
#include <vector>

namespace zandurex {

// The system's preferred languages for the user interface, most preferred
// first, as language tags ("de-AT", "pt_BR", "ru"). Any thread.
class PreferredLanguages {
 public:
  virtual ~PreferredLanguages() = default;
  virtual std::vector<std::string> preferredLanguages() const = 0;
};

}  // namespace zandurex
