#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dictation/EndInsertSelection.h"

namespace zandurex {

// A text field of some application, as the insertion code names it.
// Operations on fields of other applications block: call them on the
// accessibility queue, never on the main thread.
class TextTarget {
 public:
  virtual ~TextTarget() = default;
  // Whether the other target denotes the same field.
  virtual bool isSame(const TextTarget& other) const = 0;
};

// Ends a change observation when released.
class TextChangeObservation {
 public:
  virtual ~TextChangeObservation() = default;
};

// A field whose length, caret and changes can be read; offsets in UTF-16
// units. Every answer is absent when the field does not give it.
class InspectableTextTarget : public virtual TextTarget {
 public:
  virtual std::optional<std::int64_t> characterCount() const = 0;
  virtual std::optional<std::int64_t> caretOffset() const = 0;
  // `onChange` runs on the main thread for each change of the text or the
  // caret; absent when the field cannot be observed.
  virtual std::unique_ptr<TextChangeObservation> observeChanges(std::function<void()> onChange) = 0;
};

// A field that takes text written at its end directly, without the
// clipboard. The user's caret or selection stays where it was, except a
// caret at the old end, which follows the text. Answers whether the field
// grew by exactly the text.
class EndInsertingTextTarget : public virtual TextTarget {
 public:
  virtual bool insertAtEndKeepingSelection(const std::string& text) = 0;
};

// A field that takes text added to its whole value; answers whether the
// field took the new value.
class AppendableTextTarget : public virtual TextTarget {
 public:
  virtual bool append(const std::string& text) = 0;
};

// A field whose caret can be put after its last character; answers whether
// the caret stands there afterwards, with nothing selected.
class CaretToEndTextTarget : public virtual TextTarget {
 public:
  virtual bool moveCaretToEnd() = 0;
};

// A field whose text in front of the caret can be read; offsets in UTF-16
// units, every answer absent when the field does not give it.
class PrecedingTextReadingTarget : public virtual TextTarget {
 public:
  virtual std::optional<std::int64_t> characterCount() const = 0;
  // The selection, or the caret as an empty one.
  virtual std::optional<TextSelection> selectedRange() const = 0;
  // The character (as UTF-8) that ends at the offset; one whose two UTF-16
  // units the offset splits counts whole.
  virtual std::optional<std::string> character(std::int64_t beforeUtf16Offset) const = 0;
};

// A field that can be given the keyboard focus again; answers whether it
// took it.
class FocusRestorableTextTarget : public virtual TextTarget {
 public:
  virtual bool restoreFocus() = 0;
};

// The element that has the keyboard focus, as found before a paste.
struct FocusedTarget {
  std::int32_t pid = 0;
  bool acceptsText = false;
  std::optional<std::string> role;
  std::shared_ptr<TextTarget> target;
  // Only looked up for elements that take no text.
  bool isWebContent = false;
};

}  // namespace zandurex
