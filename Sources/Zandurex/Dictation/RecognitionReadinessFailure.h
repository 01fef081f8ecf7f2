#pragma once

#include <string>

namespace zandurex {

// Why the recognition models could not be made ready for a dictation.
class RecognitionReadinessFailure {
 public:
  enum class Kind { downloadFailed, cancelled, loadFailed };

  // A model download failed; the text describes it.
  static RecognitionReadinessFailure downloadFailed(std::string text);
  static RecognitionReadinessFailure cancelled();
  static RecognitionReadinessFailure loadFailed();

  Kind kind() const { return kind_; }
  // Set for downloadFailed only.
  const std::string& text() const { return text_; }

  // The case with its payload, for the journal.
  std::string description() const;

  // Same case and, for downloadFailed, the same text.
  bool operator==(const RecognitionReadinessFailure&) const = default;

 private:
  RecognitionReadinessFailure(Kind kind, std::string text) : kind_(kind), text_(std::move(text)) {}

  Kind kind_;
  std::string text_;
};

}  // namespace zandurex
