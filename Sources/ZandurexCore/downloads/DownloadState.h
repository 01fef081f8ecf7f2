#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zandurex {

// Where one resource stands. `downloading` may carry a fraction (absent while
// unknown); `failed` carries the failure's localisation key, which the views
// translate (DownloadFailureReason). Which states are active or offer a retry
// is the core library's rule.
class DownloadState {
 public:
  enum class Kind { downloading, failed, checking, notDownloaded, queued, opening, cancelling, ready, cancelled };

  DownloadState() = default;  // checking

  static DownloadState downloading(std::optional<double> progress = std::nullopt);
  static DownloadState failed(std::string reason);
  static DownloadState checking() { return DownloadState(Kind::checking); }
  static DownloadState notDownloaded() { return DownloadState(Kind::notDownloaded); }
  static DownloadState queued() { return DownloadState(Kind::queued); }
  static DownloadState opening() { return DownloadState(Kind::opening); }
  static DownloadState cancelling() { return DownloadState(Kind::cancelling); }
  static DownloadState ready() { return DownloadState(Kind::ready); }
  static DownloadState cancelled() { return DownloadState(Kind::cancelled); }

  Kind kind() const { return kind_; }
  // The fraction of `downloading`; absent for every other state.
  std::optional<double> progress() const { return progress_; }
  // The failure key of `failed`; empty for every other state.
  const std::string& reason() const { return reason_; }

  // The canonical name in which the state travels to the core.
  std::string_view kindName() const;

  bool isActive() const;
  bool offersRetry() const;

  friend bool operator==(const DownloadState&, const DownloadState&) = default;

 private:
  explicit DownloadState(Kind kind) : kind_(kind) {}

  Kind kind_ = Kind::checking;
  std::optional<double> progress_;
  std::string reason_;
};

}  // namespace zandurex
