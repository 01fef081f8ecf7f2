#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace zandurex {

// The sound server's error numbers that the capture's failure mapping tells
// apart (PulseAudio's PA_ERR_* values; the platform layer checks they match).
enum class AudioServerStatus : std::int32_t {
  noEntity = 5,  // no such device or stream: it is gone
  killed = 12,   // the server ended the stream, e.g. its device was removed
  busy = 26,     // the device is held by someone else
};

// A failed request to the sound server: its error number and a Russian text
// naming the step that failed ("запуск микрофона").
class AudioServerError : public std::exception {
 public:
  AudioServerError(std::int32_t status, std::string context);

  std::int32_t status() const { return status_; }
  const std::string& context() const { return context_; }
  bool hasStatus(AudioServerStatus status) const {
    return status_ == static_cast<std::int32_t>(status);
  }

  // "PulseAudio: " + context + " вернул " + status.
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::int32_t status_;
  std::string context_;
  std::string text_;
};

}  // namespace zandurex
