#pragma once

#include <string>

namespace zandurex {

// How one paste into another application ended.
struct TextInsertion {
  enum class Kind {
    inserted,                 // delivered and confirmed by the field
    sentWithoutConfirmation,  // delivered to a text field that did not confirm
    insertedBlind,            // delivered without a known text field
    clipboardOnly,            // not delivered; the text is on the clipboard
    busy,                     // a password field has the focus; nothing was sent
    notPermitted,             // events cannot be posted; the text is on the clipboard
  };

  Kind kind = Kind::clipboardOnly;
  std::string reason;  // for clipboardOnly and busy

  // Whether the paste command went out.
  bool delivered() const {
    return kind == Kind::inserted || kind == Kind::sentWithoutConfirmation || kind == Kind::insertedBlind;
  }

  friend bool operator==(const TextInsertion&, const TextInsertion&) = default;
};

}  // namespace zandurex
