#pragma once

#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HUD/HUDCallbacks.h"
#include "hud/HUDAppearance.h"
#include "hud/HUDLevelGate.h"
#include "hud/HUDRect.h"
#include "hud/HUDReveal.h"
#include "hud/HUDSizing.h"
#include "hud/LanguageSelectionIntent.h"

class QHBoxLayout;
class QLabel;
class QSlider;
class QToolButton;

namespace zandurex {

class HUDIndicatorSlot;
class HUDLevelIndicatorView;
class MarqueeLabel;
class MainQueue;

// The floating recording panel: one row of controls on a dark rounded
// backdrop, on the screen of the focused window. It never takes the
// keyboard focus. Main thread.
class DictationHUDPanel final : public QWidget {
 public:
  DictationHUDPanel(HUDPanelMode mode, MainQueue& queue, HUDCallbacks callbacks);
  ~DictationHUDPanel() override;

  // Replaceable: the focused window's frame (desktop coordinates, top
  // left) and the desktop's reduced-motion setting.
  std::function<std::optional<HUDRect>()> focusedWindowFrame;
  std::function<bool()> reducesMotion;

  // Puts the panel on screen for a session now.
  void show(const std::string& listeningKey, std::optional<HUDSessionMode> sessionMode);
  void hide();
  // Shows the panel once the microphone delivers sound (markListening) or,
  // in the preparing state, once the patience has run out.
  void showWhenListening(const std::string& listeningKey, std::optional<HUDSessionMode> sessionMode,
                         std::chrono::milliseconds patience);
  void markListening();
  const HUDReveal& reveal() const { return *reveal_; }

  // A level sample (0…1) with optional spectrum bands and pitch (Hz) at a
  // monotonic instant in seconds; applied at most once per 0.033 s.
  void updateLevel(double level, const std::vector<double>& bands, std::optional<double> pitch, double instant);
  void setSpeechActive(bool active);

  void applyAppearance(const HUDAppearance& appearance);
  void applySessionMode(HUDSessionMode mode, const std::string& listeningKey);
  // The status of the dictation ("hud.recognizing"…); a message outranks it
  // until cleared.
  void applyStatus(const std::string& key);
  void setMessage(std::optional<std::string> key);

  HUDPanelMode mode() const { return mode_; }
  HUDSessionMode sessionMode() const { return sessionMode_; }
  std::string displayedStatusKey() const;
  std::vector<HUDControlGroup> visibleControlGroups() const;
  HUDLevelIndicatorView& levelIndicator() const { return *levelBar_; }
  HUDIndicatorSlot& indicatorSlot() const { return *indicatorSlot_; }
  MarqueeLabel& statusLabel() const { return *statusLabel_; }
  QToolButton& closeButton() const { return *closeButton_; }
  QSlider* pauseSlider() const { return pauseSlider_; }
  const std::vector<QToolButton*>& languageButtons() const { return languageButtons_; }
  // Chooses a language as its button does.
  void selectTarget(TranslationTarget target);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void buildRow();
  void buildPauseControls();
  void rebuildLanguageButtons();
  void rebuildVisibleControls();
  void refreshStatusText();
  void refreshLanguageHighlight();
  void present(const HUDReveal::Pending& pending, bool awaitingSound);
  void endMicrophoneWait();
  void onPauseMoved(int steps);
  void saveFrame();
  std::optional<HUDSizing::Edge> edgeAt(double x) const;
  // The visible frame of the panel's screen, desktop coordinates.
  HUDRect visibleFrame() const;
  // Sizes the status slot for the available width; answers the natural
  // width of the panel.
  double fitStatusSlot(double available);
  HUDRowState rowState() const;
  std::vector<TranslationTarget> targets() const;

  HUDPanelMode mode_;
  MainQueue& queue_;
  HUDCallbacks callbacks_;
  HUDAppearance appearance_;
  HUDSessionMode sessionMode_;
  std::unique_ptr<HUDReveal> reveal_;
  HUDLevelGate levelGate_;
  LanguageSelectionIntent languageIntent_;
  std::string baseStatusKey_ = "hud.listening";
  std::string currentStatusKey_ = "hud.listening";
  std::optional<std::string> messageKey_;
  std::optional<double> pendingWidth_;

  QHBoxLayout* row_ = nullptr;
  HUDIndicatorSlot* indicatorSlot_ = nullptr;
  QToolButton* modeButton_ = nullptr;
  MarqueeLabel* statusLabel_ = nullptr;
  double statusSlot_ = 0;
  HUDLevelIndicatorView* levelBar_ = nullptr;
  QLabel* countLabel_ = nullptr;
  QLabel* pauseLabel_ = nullptr;
  QSlider* pauseSlider_ = nullptr;
  QLabel* pauseValueLabel_ = nullptr;
  QWidget* languageSeparator_ = nullptr;
  std::vector<QToolButton*> languageButtons_;
  std::vector<TranslationTarget> renderedTargets_;
  QToolButton* closeButton_ = nullptr;
  std::optional<QPoint> dragOffset_;
  struct EdgeDragStart {
    HUDSizing::Edge edge;
    QRect frame;
    double pointerX;
  };
  std::optional<EdgeDragStart> edgeDrag_;
};

}  // namespace zandurex
