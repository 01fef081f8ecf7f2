#pragma once

#include <string_view>

namespace zandurex {

// The rules every model manifest's names obey before any of them becomes part
// of a path. Names and paths come from the network, so they are checked here,
// never repaired.
class ModelNameRules {
 public:
  ModelNameRules() = delete;

  // Not empty, not "." or "..", and made of Unicode letters and numbers
  // (with their combining marks), "-", "_" and "."; so no separator and no
  // white space. Text that is not UTF-8 fails.
  static bool isIdentifier(std::string_view text);

  // Exactly one "/" with an identifier on each side ("owner/name").
  static bool isRepository(std::string_view text);

  // Exactly `length` bytes, each a digit or one of a to f.
  static bool isLowercaseHex(std::string_view text, std::size_t length);

  // Relative, "/"-separated, with no empty, "." or ".." segment.
  static bool isNormalizedPath(std::string_view path);

  // An absolute URL: a scheme, "://" and a host.
  static bool isAbsoluteURL(std::string_view text);

  // The URL's scheme as written ("https" for "https://…"); empty if none.
  static std::string_view scheme(std::string_view url);
};

}  // namespace zandurex
