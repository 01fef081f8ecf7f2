#include "downloads/DownloadState.h"

#include "bridge/RequiredCall.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct KindRequest {
  std::string kind;
};
ZANDUREX_JSON_RECORD(KindRequest, kind)

struct ActiveAnswer {
  bool isActive = false;
};
ZANDUREX_JSON_RECORD(ActiveAnswer, isActive)

struct RetryAnswer {
  bool offersRetry = false;
};
ZANDUREX_JSON_RECORD(RetryAnswer, offersRetry)

}  // namespace

DownloadState DownloadState::downloading(std::optional<double> progress) {
  DownloadState state(Kind::downloading);
  state.progress_ = progress;
  return state;
}

DownloadState DownloadState::failed(std::string reason) {
  DownloadState state(Kind::failed);
  state.reason_ = std::move(reason);
  return state;
}

std::string_view DownloadState::kindName() const {
  switch (kind_) {
    case Kind::downloading:
      return "downloading";
    case Kind::failed:
      return "failed";
    case Kind::checking:
      return "checking";
    case Kind::notDownloaded:
      return "notDownloaded";
    case Kind::queued:
      return "queued";
    case Kind::opening:
      return "opening";
    case Kind::cancelling:
      return "cancelling";
    case Kind::ready:
      return "ready";
    case Kind::cancelled:
      break;
  }
  return "cancelled";
}

bool DownloadState::isActive() const {
  return requiredCall<ActiveAnswer>(kolvi_download_state_active, KindRequest{std::string(kindName())},
                                    "kolvi_download_state_active")
      .isActive;
}

bool DownloadState::offersRetry() const {
  return requiredCall<RetryAnswer>(kolvi_download_state_offers_retry, KindRequest{std::string(kindName())},
                                   "kolvi_download_state_offers_retry")
      .offersRetry;
}

}  // namespace zandurex
