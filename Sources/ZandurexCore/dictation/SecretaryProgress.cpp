#include "dictation/SecretaryProgress.h"

#include <utility>

#include "dictation/DictationTranscript.h"

namespace zandurex {

bool SecretaryProgress::recordWrite(const DictationLine& line, const std::string& toAppend,
                                    const std::string& lastCharacter) {
  lastInsertedCharacter = lastCharacter;
  pendingPiece.reset();
  fullText += toAppend;
  secretaryLines.insert(secretaryLines.end(), pendingLines.begin(), pendingLines.end());
  secretaryLines.push_back(line);
  pendingLines.clear();
  return insertedCount++ == 0;
}

void SecretaryProgress::keepPending(std::string combined, const DictationLine& line) {
  pendingPiece = std::move(combined);
  pendingLines.push_back(line);
}

std::optional<std::string> SecretaryProgress::leftover() const {
  std::vector<std::string> parts;
  if (pendingPiece && !pendingPiece->empty()) parts.push_back(*pendingPiece);
  parts.insert(parts.end(), heldForStop.begin(), heldForStop.end());
  if (parts.empty()) return std::nullopt;
  // A refused join still hands the text over, one piece after another.
  if (auto joined = DictationTranscript::join(parts)) return joined;
  std::string plain;
  for (const auto& part : parts) plain += (plain.empty() ? "" : " ") + part;
  return plain;
}

void SecretaryProgress::handedOver() {
  pendingPiece.reset();
  heldForStop.clear();
}

std::string textToPreserve(const std::optional<std::string>& pending, const std::string& piece,
                           const std::optional<std::string>& lastInserted) {
  if (!pending) return piece;
  const auto first = DictationTranscript::seam(lastInserted, *pending);
  if (!first) return piece;
  const auto second = DictationTranscript::seam(first->lastCharacter, piece);
  return second ? DictationTranscript::applied(first->toAppend, *second) : first->toAppend;
}

}  // namespace zandurex
