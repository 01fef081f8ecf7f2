#include "window/SlidingWindowTranscription.h"

#include <string_view>

#include "speech/UnknownToken.h"
#include "window/DictationWindowSession.h"

namespace zandurex {

namespace {

constexpr std::string_view wordMark = "\u2581";

// The token without its word-start mark, or none when it continues a word.
std::optional<std::string> wordStart(const std::string& token) {
  if (token.starts_with(wordMark)) return token.substr(wordMark.size());
  if (token.starts_with(' ')) return token.substr(1);
  return std::nullopt;
}

}  // namespace

RecognizedAudio SlidingWindowTranscription::run(std::shared_ptr<SlidingWindowRecognizing> recognizer,
                                                 std::span<const float> samples) {
  DictationWindowSession session(std::move(recognizer), std::nullopt, false, 3.0);
  session.start();
  session.feed(samples);
  return session.finish().collected;
}

std::vector<RecognizedWord> SlidingWindowTranscription::groupIntoWords(const std::vector<TokenTiming>& tokens) {
  std::vector<RecognizedWord> words;
  for (const TokenTiming& token : tokens) {
    const auto opening = wordStart(token.token);
    if (opening || words.empty()) {
      words.push_back({opening.value_or(token.token), token.start, token.end});
    } else {
      words.back().word += token.token;
      words.back().end = token.end;
    }
  }
  return words;
}

std::vector<RecognizedWord> SlidingWindowTranscription::cleanedWords(const std::vector<RecognizedWord>& words) {
  std::vector<RecognizedWord> cleaned;
  for (const RecognizedWord& word : words) {
    std::string text = UnknownToken::cleaned(word.word, "");
    if (!text.empty()) cleaned.push_back({std::move(text), word.start, word.end});
  }
  return cleaned;
}

}  // namespace zandurex
