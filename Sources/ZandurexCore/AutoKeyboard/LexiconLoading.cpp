#include "AutoKeyboard/LexiconLoading.h"

#include <span>
#include <system_error>

#include "concurrency/DetachedTask.h"

namespace zandurex {
namespace {

std::vector<std::string> loadAll(const LayoutFixDeciding& core, const LexiconLoading::LexiconData& data) {
  std::vector<std::string> failed;
  for (const auto& language : LexiconLoading::languages()) {
    const auto bytes = data(language);
    const auto loaded =
        bytes && core.loadLexicon(language, std::span(reinterpret_cast<const unsigned char*>(bytes->data()),
                                                      bytes->size()));
    if (!loaded) failed.push_back(language);
  }
  return failed;
}

}  // namespace

const std::vector<std::string>& LexiconLoading::languages() {
  static const std::vector<std::string> codes{"en", "ru", "uk"};
  return codes;
}

LexiconLoading::LexiconData LexiconLoading::fromResources(std::shared_ptr<const ResourceBundle> resources) {
  return [resources = std::move(resources)](const std::string& language) {
    return resources->contents("Lexicon/" + language + ".fst");
  };
}

LexiconLoading::LexiconLoading(std::shared_ptr<const LayoutFixDeciding> core, LexiconData data, MainQueue& mainQueue,
                               Log log)
    : core_(std::move(core)), data_(std::move(data)), mainQueue_(mainQueue), log_(std::move(log)) {}

LexiconLoading::~LexiconLoading() { *alive_ = false; }

void LexiconLoading::loadOnce() {
  if (started_) return;
  started_ = true;
  auto report = [alive = alive_, log = log_](const std::vector<std::string>& failed) {
    if (!*alive) return;
    for (const auto& language : failed) log("autokeyboard: word forms not loaded for " + language);
  };
  try {
    startDetachedTask({}, [core = core_, data = data_, &mainQueue = mainQueue_, report](std::stop_token) {
      mainQueue.post([report, failed = loadAll(*core, data)] { report(failed); });
    });
  } catch (const std::system_error&) {
    report(languages());
  }
}

}  // namespace zandurex
