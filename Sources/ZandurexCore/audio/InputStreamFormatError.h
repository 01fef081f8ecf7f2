#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace zandurex {

// A device's input stream format could not be read or used. Its text form is
// unavailable(deviceID: 73), with the server's index of the device.
class InputStreamFormatError : public std::exception {
 public:
  explicit InputStreamFormatError(std::uint32_t deviceID)
      : deviceID_(deviceID), text_("unavailable(deviceID: " + std::to_string(deviceID) + ")") {}

  std::uint32_t deviceID() const { return deviceID_; }
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::uint32_t deviceID_;
  std::string text_;
};

}  // namespace zandurex
