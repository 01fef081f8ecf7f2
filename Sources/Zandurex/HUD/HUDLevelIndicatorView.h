#pragma once

#include <QWidget>
#include <optional>

#include "HUD/HUDLevelPicture.h"
#include "hud/HUDLevelDrawState.h"

class QVariantAnimation;

namespace zandurex {

// The live voice level in one of the eight styles. A sample that changes
// nothing on screen asks for no repaint.
class HUDLevelIndicatorView final : public QWidget {
 public:
  static constexpr std::size_t kHistoryLimit = 512;

  explicit HUDLevelIndicatorView(HUDLevelStyle style, QWidget* parent = nullptr);

  void setStyle(HUDLevelStyle style);
  HUDLevelStyle style() const { return picture_.style; }
  void setSizeScale(double scale);
  void setRadarColor(const QColor& colour);
  void setGlow(double glow);
  void setPitchTint(std::optional<QColor> tint) { pitchTint_ = std::move(tint); }
  void setPitchColorEnabled(bool enabled);
  void setReducesMotion(bool reduces);
  bool reducesMotion() const { return reducesMotion_; }
  void setBands(const std::vector<double>& bands);
  // Clamped to 0…1; a non-finite level reads 0.
  void setLevel(double level);
  double level() const { return picture_.level; }
  void setSpeechActive(bool active);
  bool speechActive() const { return speechActive_; }
  double speechOpacity() const { return speechOpacity_; }
  // Stops the speech fade.
  void stopAnimations();
  // Repaints asked for so far.
  int drawCount() const { return drawCount_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void setSpeechOpacity(double opacity);
  void redraw(bool advance);
  QColor drawingColour() const;

  HUDLevelPicture picture_;
  HUDLevelDrawState drawState_;
  double scale_ = 1;
  QColor radarColor_ = Qt::white;
  std::optional<QColor> pitchTint_;
  bool pitchColorEnabled_ = false;
  bool reducesMotion_ = false;
  bool bandsChanged_ = false;
  bool speechActive_ = true;
  double speechOpacity_ = 1;
  QVariantAnimation* speechFade_ = nullptr;
  int drawCount_ = 0;
};

}  // namespace zandurex
