#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace zandurex {

// Which application a stream of the sound server belongs to, from the
// stream's properties: its identity is the desktop-file id when the
// application gives one, else the resolved path of its executable, else its
// binary's name, else its name; it is named by its application name, else its
// desktop id or binary.
class ApplicationIdentity {
 public:
  ApplicationIdentity() = delete;

  struct Owner {
    std::string identity;
    std::string name;
    bool operator==(const Owner&) const = default;
  };

  using Properties = std::map<std::string, std::string>;
  using ExecutablePath = std::function<std::optional<std::string>(std::int64_t pid)>;

  // Nothing for the streams of ownPid and for streams no application owns.
  static std::optional<Owner> of(const Properties& properties, std::int64_t ownPid,
                                 const std::string& ownHost, const ExecutablePath& executablePath);

  // /proc/<pid>/exe resolved; nothing when it cannot be read.
  static std::optional<std::string> executablePath(std::int64_t pid);
};

}  // namespace zandurex
