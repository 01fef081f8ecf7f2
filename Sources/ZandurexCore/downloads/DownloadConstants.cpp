#include "downloads/DownloadConstants.h"

#include <memory>

#include "bridge/RequiredCall.h"
#include "kolvi_core.h"

namespace zandurex {

namespace {

struct AnswerRelease {
  void operator()(char* answer) const { kolvi_string_free(answer); }
};

DownloadConstants readConstants() {
  const std::unique_ptr<char, AnswerRelease> answer(kolvi_downloads_constants());
  if (!answer) coreContractBroken("kolvi_downloads_constants");
  return requiredDecode<DownloadConstants>(answer.get(), "kolvi_downloads_constants");
}

}  // namespace

const DownloadConstants& DownloadConstants::shared() {
  static const DownloadConstants constants = readConstants();
  return constants;
}

}  // namespace zandurex
