#include "downloads/RangeResumableDownloader.h"

#include <sodium.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <memory>
#include <system_error>

#include "concurrency/CancellationError.h"
#include "downloads/PartialDownloadRecord.h"
#include "network/HttpTransportError.h"

namespace zandurex {

namespace {

std::string sha256HexOf(std::string_view text) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
  std::array<char, crypto_hash_sha256_BYTES * 2 + 1> hex{};
  sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
  return std::string(hex.data(), crypto_hash_sha256_BYTES * 2);
}

// The last segment of the URL's path, raw; only a readable part of the name,
// the digest before it keeps names apart.
std::string lastPathSegment(const std::string& url) {
  std::string_view rest = url;
  if (const auto scheme = rest.find("://"); scheme != std::string_view::npos) rest.remove_prefix(scheme + 3);
  rest = rest.substr(0, rest.find_first_of("?#"));
  const auto slash = rest.find('/');
  if (slash == std::string_view::npos) return {};
  rest.remove_prefix(slash);
  std::string segment(rest.substr(rest.rfind('/') + 1));
  if (segment == "." || segment == "..") return {};
  constexpr std::size_t kLongest = 100;
  if (segment.size() > kLongest) segment.resize(kLongest);
  return segment;
}

std::int64_t sizeOrZero(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  return error ? 0 : static_cast<std::int64_t>(size);
}

void removeQuietly(const std::filesystem::path& file) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
}

struct ContentRange {
  std::int64_t first = 0;
  std::optional<std::int64_t> total;  // none for "*"
};

// "bytes FIRST-LAST/TOTAL" or "bytes FIRST-LAST/*".
std::optional<ContentRange> parseContentRange(std::string_view value) {
  constexpr std::string_view kUnit = "bytes ";
  if (!value.starts_with(kUnit)) return std::nullopt;
  value.remove_prefix(kUnit.size());
  ContentRange range;
  std::int64_t last = 0;
  const char* end = value.data() + value.size();
  auto [afterFirst, firstError] = std::from_chars(value.data(), end, range.first);
  if (firstError != std::errc() || afterFirst == end || *afterFirst != '-') return std::nullopt;
  auto [afterLast, lastError] = std::from_chars(afterFirst + 1, end, last);
  if (lastError != std::errc() || afterLast == end || *afterLast != '/' || last < range.first) return std::nullopt;
  const std::string_view total(afterLast + 1, static_cast<std::size_t>(end - afterLast - 1));
  if (total == "*") return range;
  std::int64_t whole = 0;
  auto [afterTotal, totalError] = std::from_chars(total.data(), total.data() + total.size(), whole);
  if (totalError != std::errc() || afterTotal != total.data() + total.size() || whole <= last) return std::nullopt;
  range.total = whole;
  return range;
}

struct FileClose {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// One attempt's view of the transfer: where the body goes and what the
// answer proved.
class PartialWriter final : public HttpBodySink {
 public:
  PartialWriter(std::filesystem::path partial, std::int64_t startOffset, std::optional<PartialDownloadRecord> record,
                const ProgressCallback& progress)
      : partial_(std::move(partial)), startOffset_(startOffset), record_(std::move(record)), progress_(progress) {}

  bool receiveResponse(const HttpResponse& response) override {
    response_ = response;
    if (response.status == 200) return startWhole(response);
    if (response.status == 206 && record_) return continuePartial(response);
    if (response.status == 416) {
      // The range no longer fits the file: the next attempt starts from zero.
      removeQuietly(partial_);
      removeQuietly(PartialDownloadRecord::beside(partial_));
    }
    return false;  // an error body is not kept
  }

  bool receiveData(std::string_view chunk) override {
    if (!file_) return false;
    if (std::fwrite(chunk.data(), 1, chunk.size(), file_.get()) != chunk.size()) {
      failWithErrno("write the partial file");
      return false;
    }
    bytesWritten_ += static_cast<std::int64_t>(chunk.size());
    if (progress_) {
      if (!expectedTotal_ || *expectedTotal_ < 1) {
        progress_(std::nullopt);
      } else {
        const std::int64_t base = truncating_ ? 0 : startOffset_;
        progress_(static_cast<double>(bytesWritten_ + base) / static_cast<double>(*expectedTotal_ + base));
      }
    }
    return true;
  }

  // Flushes and closes the partial file; a failure there is a write failure.
  void close() {
    if (!file_) return;
    if (std::fflush(file_.get()) != 0) failWithErrno("write the partial file");
    file_.reset();
  }

  const std::optional<HttpResponse>& response() const { return response_; }
  bool writingToPartial() const { return writing_; }
  bool versionChanged() const { return versionChanged_; }
  const std::exception_ptr& fileError() const { return fileError_; }
  std::optional<std::int64_t> expectedSize() const {
    if (!expectedTotal_) return std::nullopt;
    return *expectedTotal_ + (truncating_ ? 0 : startOffset_);
  }

 private:
  bool startWhole(const HttpResponse& response) {
    writing_ = true;
    truncating_ = true;
    if (!open("wb")) return false;
    expectedTotal_ = response.contentLength;
    // Without a record these bytes cannot be resumed later, only restarted.
    const auto record = PartialDownloadRecord::beside(partial_);
    if (const auto validator = PartialDownloadRecord::validatorOf(response)) {
      try {
        PartialDownloadRecord{*validator, response.contentLength}.write(record);
      } catch (const std::exception&) {
        removeQuietly(record);
      }
    } else {
      removeQuietly(record);
    }
    return true;
  }

  bool continuePartial(const HttpResponse& response) {
    const auto range = parseContentRange(response.header("content-range").value_or(""));
    const auto tag = response.header("etag");
    const bool sameStart = range && range->first == startOffset_;
    const bool sameLength = !range || !range->total || !record_->totalLength || *range->total == *record_->totalLength;
    const bool sameTag = !tag || !record_->validator.starts_with('"') || *tag == record_->validator;
    if (!sameStart || !sameLength || !sameTag) {
      versionChanged_ = true;
      return false;
    }
    writing_ = true;
    truncating_ = false;
    if (!open("ab")) return false;
    expectedTotal_ = response.contentLength;
    return true;
  }

  bool open(const char* mode) {
    file_.reset(std::fopen(partial_.c_str(), mode));
    if (file_) return true;
    failWithErrno("open the partial file");
    return false;
  }

  void failWithErrno(const char* what) {
    const int error = errno;
    if (!fileError_) {
      fileError_ = std::make_exception_ptr(
          std::filesystem::filesystem_error(what, partial_, std::error_code(error, std::generic_category())));
    }
  }

  std::filesystem::path partial_;
  std::int64_t startOffset_;
  std::optional<PartialDownloadRecord> record_;
  const ProgressCallback& progress_;
  std::unique_ptr<std::FILE, FileClose> file_;
  std::optional<HttpResponse> response_;
  std::optional<std::int64_t> expectedTotal_;
  std::int64_t bytesWritten_ = 0;
  bool writing_ = false;
  bool truncating_ = false;
  bool versionChanged_ = false;
  std::exception_ptr fileError_;
};

}  // namespace

RangeResumableDownloader::Failure::Failure(std::int64_t expectedBytes, std::int64_t actualBytes)
    : std::runtime_error("передано " + std::to_string(actualBytes) + " байт из " + std::to_string(expectedBytes)),
      expected(expectedBytes),
      actual(actualBytes) {}

RangeResumableDownloader::RangeResumableDownloader(std::filesystem::path partialsRoot, StreamingHttpClient& client)
    : partialsRoot_(std::move(partialsRoot)), client_(client) {}

std::filesystem::path RangeResumableDownloader::partialFile(const std::filesystem::path& partialsRoot,
                                                            const std::string& url) {
  std::string name = lastPathSegment(url);
  if (name.empty()) name = "file";
  return partialsRoot / (sha256HexOf(url) + "-" + name + ".partial");
}

RangeResumableDownloader::Result RangeResumableDownloader::download(const std::string& url, std::stop_token stop,
                                                                    const ProgressCallback& progress) const {
  std::filesystem::create_directories(partialsRoot_);
  const std::filesystem::path partial = partialFile(partialsRoot_, url);
  const std::filesystem::path recordFile = PartialDownloadRecord::beside(partial);
  for (;;) {
    if (stop.stop_requested()) throw CancellationError();
    const std::int64_t size = sizeOrZero(partial);
    // Bytes whose version is unknown are never continued, only restarted.
    auto record = size >= 1 ? PartialDownloadRecord::read(recordFile) : std::nullopt;
    HttpRequest request{url, {}, idleTimeout, std::nullopt};
    if (record) {
      request.headers.emplace_back("Range", "bytes=" + std::to_string(size) + "-");
      request.headers.emplace_back("If-Range", record->validator);
    }
    PartialWriter writer(partial, size, std::move(record), progress);
    try {
      client_.get(request, writer, stop);
    } catch (...) {
      writer.close();
      throw;
    }
    writer.close();
    if (writer.fileError()) std::rethrow_exception(writer.fileError());
    if (writer.versionChanged()) {
      // The server holds another version now: start that one from zero.
      removeQuietly(partial);
      removeQuietly(recordFile);
      continue;
    }
    if (!writer.response()) {
      throw HttpTransportError(HttpTransportError::Reason::badServerResponse, "ответ без заголовка");
    }
    if (!writer.writingToPartial()) return {{}, *writer.response()};
    if (const auto expected = writer.expectedSize()) {
      std::error_code error;
      const auto actual = std::filesystem::file_size(partial, error);
      const std::int64_t found = error ? -1 : static_cast<std::int64_t>(actual);
      if (found != *expected) throw Failure(*expected, found);
    }
    removeQuietly(recordFile);  // complete: nothing left to resume
    return {partial, *writer.response()};
  }
}

}  // namespace zandurex
