#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "network/StreamingHttpClient.h"

namespace zandurex {

// Which version of a remote file the bytes of a partial file belong to: the
// validator of the answer that started the file (a strong entity tag, else
// its modification date) and the whole length it announced. Kept beside the
// partial file, so that a resumed transfer can ask for the same version only.
struct PartialDownloadRecord {
  std::string validator;
  std::optional<std::int64_t> totalLength;

  // The file beside a partial file that holds its record.
  static std::filesystem::path beside(const std::filesystem::path& partial);

  // None when the file is missing or unreadable.
  static std::optional<PartialDownloadRecord> read(const std::filesystem::path& file);
  // Written through a temporary file; a failure leaves no record behind.
  void write(const std::filesystem::path& file) const;

  // The validator an answer offers for If-Range: its entity tag unless weak,
  // else its Last-Modified date; none when it has neither.
  static std::optional<std::string> validatorOf(const HttpResponse& response);
};

}  // namespace zandurex
