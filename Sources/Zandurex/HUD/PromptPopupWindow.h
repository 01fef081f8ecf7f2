#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "hud/HUDRect.h"

class QPlainTextEdit;
class QToolButton;

namespace zandurex {

// The small editor in which a dictated prompt is corrected before it is
// sent. One popup serves one prompt: it answers once, with the edited
// text (Send, Ctrl+Enter) or with nothing (Cancel, Escape, closing it).
class PromptPopupWindow final : public QWidget {
 public:
  using Answer = std::function<void(std::optional<std::string>)>;
  // canShow says whether a window can be shown here now; by default
  // whether there is a screen.
  explicit PromptPopupWindow(std::function<bool()> canShow = {});

  // The caret of the focused field (desktop coordinates, top left) as the
  // owner already knows it: the popup opens 8 points under it, else centred.
  // The owner looks it up on the accessibility queue (caretBounds() in
  // desktop/CaretLocator.h), never here on the UI thread: that walk can block
  // for a second.
  std::function<std::optional<HUDRect>()> caretBounds;

  // Shows the editor with the text and answers through done. A popup that
  // already answered, or that cannot be shown, answers nothing at once, so
  // the caller is never left waiting.
  void present(const std::string& initialText, Answer done);
  // Ends the wait with nothing, as the caller's cancellation does.
  void cancel() { resolve(std::nullopt); }
  bool resolved() const { return resolved_; }
  QPlainTextEdit& editor() const { return *editor_; }
  QToolButton& pasteButton() const { return *pasteButton_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void place();
  void resolve(std::optional<std::string> result);

  std::function<bool()> canShow_;
  QPlainTextEdit* editor_ = nullptr;
  QToolButton* pasteButton_ = nullptr;
  Answer done_;
  bool resolved_ = false;
};

}  // namespace zandurex
