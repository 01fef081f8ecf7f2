#pragma once

#include <QWidget>

class QVariantAnimation;

namespace zandurex {

// The red listening dot that pulses, or in its place a small spinner
// while the panel prepares or loads.
class HUDIndicatorSlot final : public QWidget {
 public:
  explicit HUDIndicatorSlot(QWidget* parent = nullptr);

  void showSpinner(bool spinning);
  bool spinnerVisible() const { return spinning_; }
  void startPulse();
  void stopPulse();
  bool pulsing() const;
  // A flash shows the panel without the dot.
  void setDotVisible(bool visible);
  bool dotVisible() const { return dotVisible_; }
  void setReducesMotion(bool reduces);

  QSize sizeHint() const override { return {10, 10}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QVariantAnimation* pulse_;
  QVariantAnimation* spin_;
  bool spinning_ = false;
  bool dotVisible_ = true;
  bool reducesMotion_ = false;
  double dotOpacity_ = 1;
  double spinAngle_ = 0;
};

}  // namespace zandurex
