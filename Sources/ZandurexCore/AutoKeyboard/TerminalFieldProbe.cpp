#include "AutoKeyboard/TerminalFieldProbe.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace zandurex {
namespace {

constexpr std::array<std::string_view, 4> kTerminalWords = {"terminal", "terminale", "терминал", "термінал"};
constexpr std::string_view kTerminalClass = "xterm-helper-textarea";

icu::UnicodeString unicode(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

std::string utf8(const icu::UnicodeString& text) {
  std::string out;
  return text.toUTF8String(out);
}

// Spaces and tabs (not line breaks) trimmed, lower-cased.
icu::UnicodeString cleanedLabel(const std::string& label) {
  const auto first = label.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = label.find_last_not_of(" \t");
  auto text = unicode(std::string_view(label).substr(first, last - first + 1));
  return text.toLower();
}

bool startsWithTerminalWord(const icu::UnicodeString& label) {
  for (const auto word : kTerminalWords) {
    const auto unicodeWord = unicode(word);
    if (!label.startsWith(unicodeWord)) continue;
    if (label.length() == unicodeWord.length()) return true;
    if (!u_isalpha(label.char32At(unicodeWord.length()))) return true;
  }
  return false;
}

// Letters, digits, "_" and "-" only, at most `limit` of them.
std::string safe(const icu::UnicodeString& text, std::size_t limit) {
  icu::UnicodeString kept;
  std::size_t count = 0;
  for (std::int32_t index = 0; index < text.length() && count < limit; index = text.moveIndex32(index, 1)) {
    const UChar32 c = text.char32At(index);
    if (u_isalpha(c) || u_isdigit(c) || c == '_' || c == '-') {
      kept.append(c);
      ++count;
    }
  }
  return utf8(kept);
}

// The first word of the label, lower-cased, punctuation trimmed from both ends.
icu::UnicodeString firstWord(const std::string& label) {
  const auto start = label.find_first_not_of(' ');
  if (start == std::string::npos) return {};
  const auto end = label.find(' ', start);
  auto word = unicode(std::string_view(label).substr(start, end == std::string::npos ? std::string::npos : end - start))
                  .toLower();
  std::int32_t from = 0;
  while (from < word.length() && u_ispunct(word.char32At(from))) from = word.moveIndex32(from, 1);
  std::int32_t to = word.length();
  while (to > from && u_ispunct(word.char32At(word.moveIndex32(to, -1)))) to = word.moveIndex32(to, -1);
  word.retainBetween(from, to);
  return word;
}

bool hasTerminalClass(const std::optional<std::vector<std::string>>& classes) {
  return classes && std::find(classes->begin(), classes->end(), kTerminalClass) != classes->end();
}

}  // namespace

bool TerminalFieldProbe::labelMatches() const {
  return std::any_of(labels.begin(), labels.end(),
                     [](const std::string& label) { return startsWithTerminalWord(cleanedLabel(label)); });
}

bool TerminalFieldProbe::showsTerminal() const { return hasTerminalClass(classList) || labelMatches(); }

std::string TerminalFieldProbe::logSummary() const {
  std::vector<std::string> parts;
  parts.push_back(std::string("classList=") + (hasTerminalClass(classList) ? "yes" : "no"));
  parts.push_back(std::string("description=") + (labelMatches() ? "yes" : "no"));
  if (!classList && labels.empty()) parts.push_back("unreadable");
  if (classList && !classList->empty()) {
    std::string classes;
    for (std::size_t index = 0; index < classList->size() && index < 3; ++index) {
      if (index > 0) classes += "|";
      classes += safe(unicode((*classList)[index]), 40);
    }
    parts.push_back("classes=" + classes);
  }
  if (!labels.empty()) {
    const auto word = utf8(firstWord(labels.front()));
    const bool known = word == "editor" || std::find(kTerminalWords.begin(), kTerminalWords.end(), word) !=
                                               kTerminalWords.end();
    parts.push_back("label=" + (known ? safe(unicode(word), 12) : std::string("other")));
  }
  std::string summary;
  for (std::size_t index = 0; index < parts.size(); ++index) summary += (index > 0 ? ", " : "") + parts[index];
  return summary;
}

bool isTerminalFallbackApplication(const std::string& identifier) {
  static constexpr std::string_view kEditors[] = {
      // macOS bundle identifiers
      "com.microsoft.VSCode", "com.microsoft.VSCodeInsiders", "com.todesktop.230313mzl4w4u92",
      "com.exafunction.windsurf", "com.vscodium",
      // the same editors' Linux desktop ids and window classes
      "code", "Code", "code-insiders", "Code - Insiders", "cursor", "Cursor", "windsurf", "Windsurf", "codium",
      "VSCodium"};
  return std::find(std::begin(kEditors), std::end(kEditors), identifier) != std::end(kEditors);
}

}  // namespace zandurex
