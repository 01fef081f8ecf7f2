#include "downloads/DownloadDriverFactory.h"

#include <string_view>
#include <vector>

#include "downloads/DownloadConstants.h"
#include "downloads/ProgressThrottle.h"

namespace zandurex {

namespace {

DownloadDriver forwarding(SpeechModelOwner& owner) {
  DownloadDriver driver;
  driver.queue = DownloadQueue::parallel();
  driver.check = [&owner](std::function<void(bool)> done) { owner.isDownloaded(std::move(done)); };
  driver.download = [&owner](std::stop_token stop, ProgressCallback progress,
                             std::function<void(std::exception_ptr)> done) {
    owner.prepare(stop, ProgressThrottle::wrap(std::move(progress)), std::move(done));
  };
  driver.cancel = [&owner](std::function<void()> done) { owner.cancelPreparation(std::move(done)); };
  driver.remove = [&owner](std::function<void()> done) { owner.removeModel(std::move(done)); };
  return driver;
}

DownloadDriver unavailable(DownloadQueue queue) {
  DownloadDriver driver;
  driver.queue = std::move(queue);
  driver.check = [](std::function<void(bool)> done) { done(false); };
  driver.download = [](std::stop_token, ProgressCallback, std::function<void(std::exception_ptr)> done) {
    done(std::make_exception_ptr(DownloadDriverFactory::SystemServiceUnavailable()));
  };
  return driver;
}

std::vector<std::string_view> nonEmptyPieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    const auto end = text.find(separator, start);
    const auto piece = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
    if (!piece.empty()) pieces.push_back(piece);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return pieces;
}

// "apple-translation/ru-en" names a direction of two languages; anything
// else (such as a script subtag, "zh-Hans-en") gets no driver here.
bool namesTwoLanguages(const DownloadResource& pack) {
  const std::string_view id = pack.id;
  const auto slash = id.find('/');
  const std::string_view direction = slash == std::string_view::npos ? id : id.substr(slash + 1);
  return nonEmptyPieces(direction, '-').size() == 2;
}

}  // namespace

DownloadDriverTable DownloadDriverFactory::make(const Owners& owners) {
  DownloadDriverTable table;
  table.insert_or_assign(DownloadResource::parakeet, forwarding(owners.recognizer));
  table.insert_or_assign(DownloadResource::ctc, forwarding(owners.ctc));
  table.insert_or_assign(DownloadResource::vad, forwarding(owners.vad));
  table.insert_or_assign(DownloadResource::speaker, forwarding(owners.speaker));
  for (const auto& [code, id] : DownloadConstants::shared().appleSpeech) {
    table.insert_or_assign(DownloadResource(id), unavailable(DownloadQueue::parallel()));
  }
  for (const auto& resource : DownloadResource::builtIn()) {
    if (!resource.isAppleDictionary() || !namesTwoLanguages(resource)) continue;
    table.insert_or_assign(resource, unavailable(DownloadQueue::serial("apple-translation")));
  }
  return table;
}

}  // namespace zandurex
