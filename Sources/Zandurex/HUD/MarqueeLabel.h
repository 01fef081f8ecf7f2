#pragma once

#include <QString>
#include <QWidget>

#include "hud/MarqueeRule.h"

class QSequentialAnimationGroup;
class QVariantAnimation;

namespace zandurex {

// The panel's status text in its slot: it stands when it fits, otherwise
// scrolls in an endless loop after a short pause, or wraps onto at most
// three lines when the desktop asks for less motion.
class MarqueeLabel final : public QWidget {
 public:
  explicit MarqueeLabel(QWidget* parent = nullptr);

  // The only way to change what is shown. The same text with the same
  // layout keeps a running scroll where it is.
  void present(const QString& text, double slotWidth, bool reducesMotion);

  const QString& text() const { return text_; }
  MarqueeRule::Layout layoutKind() const { return layout_; }
  double textWidth() const { return textWidth_; }
  // Points scrolled in the current pass.
  double scrolled() const { return offset_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  static constexpr int kMaximumLines = 3;
  static constexpr double kFadeWidth = 14;

  int contentHeight() const;
  void restartScroll();

  QString text_;
  MarqueeRule::Layout layout_ = MarqueeRule::Layout::stand;
  double slotWidth_ = 0;
  double textWidth_ = 0;
  double offset_ = 0;
  QSequentialAnimationGroup* scroll_;
  QVariantAnimation* pass_;
};

}  // namespace zandurex
