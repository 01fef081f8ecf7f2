#include "spelling/HunspellWordChecker.h"

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <map>
#include <mutex>
#include <system_error>

#include "concurrency/DetachedTask.h"

namespace zandurex {
namespace {

// One Hunspell object answers one question at a time.
struct Dictionary {
  Dictionary(const std::filesystem::path& aff, const std::filesystem::path& dic)
      : hunspell(aff.c_str(), dic.c_str()) {}

  std::mutex use;
  Hunspell hunspell;
};

bool offers(const std::string& entry, const std::string& language) {
  if (language.empty() || !entry.starts_with(language)) return false;
  return entry.size() == language.size() || entry[language.size()] == '_' || entry[language.size()] == '-';
}

// Debian's uk_UA turns every Latin letter into the digit 0 before looking a
// word up, so that Latin text passes as a number; "ghbdtn" would then be a
// known Ukrainian word. A word whose letters all turn into such signs is not.
bool accepts(Dictionary& dictionary, const std::string& word) {
  std::string converted;
  const auto noLetterLeft = [](const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
      const auto byte = static_cast<unsigned char>(c);
      return byte < 0x80 && !std::isalpha(byte);
    });
  };
  if (dictionary.hunspell.input_conv(word, converted) && converted != word && noLetterLeft(converted)) return false;
  return dictionary.hunspell.spell(word);
}

std::vector<std::string> dictionaryNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
    const auto& path = file.path();
    if (path.extension() != ".dic") continue;
    auto aff = path;
    aff.replace_extension(".aff");
    if (std::filesystem::exists(aff, error)) names.push_back(path.stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

struct HunspellWordChecker::Shared {
  explicit Shared(std::filesystem::path dictionaryFolder) : folder(std::move(dictionaryFolder)) {}

  // Per asked code: the dictionary, or null while it is being read.
  std::shared_ptr<Dictionary> dictionary(const std::string& language) {
    std::lock_guard lock(mutex);
    if (const auto found = dictionaries.find(language); found != dictionaries.end()) return found->second;
    const auto names = dictionaryNames(folder);
    const auto name = std::find_if(names.begin(), names.end(), [&](const auto& n) { return offers(n, language); });
    if (name == names.end()) return nullptr;
    dictionaries[language] = nullptr;
    startLoading(language, *name);
    return nullptr;
  }

  void startLoading(const std::string& language, const std::string& name) {
    const auto dic = folder / (name + ".dic");
    const auto aff = folder / (name + ".aff");
    try {
      startDetachedTask({}, [self = weakSelf.lock(), language, dic, aff](std::stop_token) {
        auto read = std::make_shared<Dictionary>(aff, dic);
        std::lock_guard lock(self->mutex);
        self->dictionaries[language] = std::move(read);
        self->changed.notify_all();
      });
    } catch (const std::system_error&) {
      dictionaries.erase(language);  // asked again on the next question
    }
  }

  std::filesystem::path folder;
  std::weak_ptr<Shared> weakSelf;
  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, std::shared_ptr<Dictionary>> dictionaries;
};

std::filesystem::path HunspellWordChecker::systemFolder() { return "/usr/share/hunspell"; }

HunspellWordChecker::HunspellWordChecker(std::filesystem::path folder)
    : shared_(std::make_shared<Shared>(std::move(folder))) {
  shared_->weakSelf = shared_;
}

HunspellWordChecker::~HunspellWordChecker() = default;

std::optional<bool> HunspellWordChecker::isKnown(const std::string& word, const std::string& language) {
  const auto dictionary = shared_->dictionary(language);
  if (!dictionary) return std::nullopt;
  std::lock_guard lock(dictionary->use);
  return accepts(*dictionary, word);
}

// Hunspell has no single correction: a misspelt word takes its first guess.
std::optional<std::string> HunspellWordChecker::correction(const std::string& word, const std::string& language) {
  const auto dictionary = shared_->dictionary(language);
  if (!dictionary) return std::nullopt;
  std::lock_guard lock(dictionary->use);
  if (accepts(*dictionary, word)) return std::nullopt;
  auto suggestions = dictionary->hunspell.suggest(word);
  if (suggestions.empty()) return std::nullopt;
  return std::move(suggestions.front());
}

std::vector<std::string> HunspellWordChecker::guesses(const std::string& word, const std::string& language) {
  const auto dictionary = shared_->dictionary(language);
  if (!dictionary) return {};
  std::lock_guard lock(dictionary->use);
  return dictionary->hunspell.suggest(word);
}

void HunspellWordChecker::prewarm(const std::vector<std::string>& languages) {
  for (const auto& language : languages) shared_->dictionary(language);
}

std::vector<std::string> HunspellWordChecker::availableSpellcheckLanguages() const {
  return dictionaryNames(shared_->folder);
}

bool HunspellWordChecker::waitUntilLoaded(const std::string& language) {
  if (shared_->dictionary(language)) return true;
  std::unique_lock lock(shared_->mutex);
  if (!shared_->dictionaries.contains(language)) return false;
  shared_->changed.wait(lock, [&] {
    const auto found = shared_->dictionaries.find(language);
    return found == shared_->dictionaries.end() || found->second != nullptr;
  });
  return shared_->dictionaries.contains(language);
}

}  // namespace zandurex
