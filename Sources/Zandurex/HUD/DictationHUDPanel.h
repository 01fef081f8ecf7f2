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
#include "hud/HUDStatus.h"
#include "hud/HUDTranslationNotice.h"
#include "hud/LanguageSelectionIntent.h"
#include "settings/ObserverToken.h"
#include "translation/TranslationLanguagesModel.h"

class QHBoxLayout;
class QLabel;
class QMenu;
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
  // Whether the panel's floating surface may show on this desktop; until
  // the overlay rules are wired it always may. When it may not, show sets
  // status, size and place but leaves the panel hidden.
  std::function<bool()> surfaceMayShow;
  // Replaceable: the translation failure rules.
  std::function<TranslationFailureMessage(TranslationFailureReason, const Direction&, bool canDownload,
                                          bool sourceIsSelected, bool originalInserted)>
      translationFailureLookup;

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
  // The owner switched the running session's mode; without a listening key
  // the mode's own is used.
  void applySessionMode(HUDSessionMode mode, std::optional<std::string> listeningKey = std::nullopt);
  // Lays the row out for a session mode; a mode other than the last shown
  // one returns the panel to its automatic width.
  void prepareForSession(HUDSessionMode mode);
  // The menu of the session-mode button: none without a mode callback.
  std::unique_ptr<QMenu> makeModeMenu();
  void refreshPauseThreshold();
  // Re-reads the active term preset into the preset button; an answer that
  // arrives after an appearance change is dropped.
  void refreshPresetLabel();
  // The preset menu, handed to the continuation once the choices are
  // there; none without choices.
  void makePresetMenu(std::function<void(std::unique_ptr<QMenu>)> ready);
  QToolButton& presetButton() const { return *presetButton_; }
  // The pause length in the interface language's number style.
  static QString formattedPauseValue(double seconds);
  // Texts of the fixed controls, re-read after the interface language
  // changed.
  void updateLocalizedChrome();
  // The width the user dragged the panel to is dropped (the press mode of
  // the sessions changed).
  void dropUserWidth() { pendingWidth_ = 0; }
  std::optional<double> pendingWidth() const { return pendingWidth_; }
  int appearanceRevision() const { return appearanceRevision_; }
  bool isExpanded() const { return expanded_; }
  std::vector<QWidget*> controlViews(HUDControlGroup group) const;
  // Which of dot and spinner stands at the left while a status shows; an
  // absent indicator leaves both as they are.
  enum class StatusIndicator { dot, spinner };
  // Shows the text of a key (some keys are formats filled from the state).
  void applyStatus(const std::string& key, std::optional<StatusIndicator> indicator = std::nullopt);
  // A message stays until a later status operation, show or hide.
  void showMessage(const std::string& key);
  // The same for a text that is already localised (a readiness failure).
  void showRawMessage(const std::string& text);
  // Drops the message shown, if any, and shows the status again.
  void clearMessage();
  // A message for a time (longer when the text must scroll through once),
  // then the status again. Only the newest timed text ends a message.
  void showTemporaryMessage(const std::string& key, double seconds);
  void showTemporaryRawMessage(const std::string& text, double seconds);
  // Shows the panel alone with the key as status for a time, then hides it.
  void flash(const std::string& key, double seconds);
  // How long a timed text stays: the base, or one full scroll and pauses.
  double displaySeconds(double base, const std::string& key) const;
  void showDownloading(const std::string& resourceID, bool isLocalModel);
  void endDownloading();
  void showMicrophoneWait(const std::string& deviceName);
  // Ends the microphone wait and the preparing state.
  void endMicrophoneWait();
  // Recording stopped: the base status becomes "hud.recognizing".
  void showFinishing();
  void setListeningKey(const std::string& key);
  // Labels that fill "hud.insertNoField" and "hud.secureInputApp".
  void setPasteLastHotkey(std::optional<std::string> label) { status_.pasteLastHotkey = std::move(label); }
  void setSecureInputApp(std::optional<std::string> name) { status_.secureInputApp = std::move(name); }
  // Tells why the translation of the dictated text failed, for a time that
  // lets a scrolling text run through once (6 s at least). With flashes
  // the panel shows for the notice and hides after it. Answers false, and
  // changes nothing, when the failure has nothing to say, when isCurrent
  // says the request belongs to an older session or when the panel is gone.
  // With a languages model the answer comes once the pair's readiness is
  // known, else at once.
  void showTranslationNotice(const TranslationLanguageNotice& notice, bool originalInserted, bool flashes,
                             const std::optional<std::string>& insertionKey, std::function<bool()> isCurrent,
                             std::function<void(bool)> shown);
  // The add button offers the notice's way out until a listening status
  // shows again.
  void clearTranslationNotice();
  const std::optional<TranslationFailureMessage>& activeTranslationNotice() const { return activeNotice_; }
  // Pieces inserted in a secretary session.
  void setInsertedCount(int count);
  const HUDStatus& status() const { return status_; }
  std::string currentStatusKey() const { return currentStatusKey_; }

  HUDPanelMode mode() const { return mode_; }
  HUDSessionMode sessionMode() const { return sessionMode_; }
  std::string displayedStatusKey() const;
  std::vector<HUDControlGroup> visibleControlGroups() const;
  HUDLevelIndicatorView& levelIndicator() const { return *levelBar_; }
  HUDIndicatorSlot& indicatorSlot() const { return *indicatorSlot_; }
  MarqueeLabel& statusLabel() const { return *statusLabel_; }
  QLabel& countLabel() const { return *countLabel_; }
  QToolButton& closeButton() const { return *closeButton_; }
  QToolButton& modeButton() const { return *modeButton_; }
  QToolButton& languageAddButton() const { return *languageAddButton_; }
  QHBoxLayout& row() const { return *row_; }
  QSlider* pauseSlider() const { return pauseSlider_; }
  const std::vector<QToolButton*>& languageButtons() const { return languageButtons_; }
  // Chooses a language as its button does: without a model at once when
  // it is ready; with one after the model's refresh, when the choice is
  // still the newest and the language ready; a language that needs files
  // gets the download offer under its button.
  void selectTarget(TranslationTarget target);
  // Binds the language buttons to the shared languages model. A shared
  // intent makes the owner's choices and sessions count here too; without
  // one the panel keeps its own.
  void bindTranslationLanguages(std::shared_ptr<TranslationLanguagesModel> model,
                                std::shared_ptr<LanguageSelectionIntent> intent = nullptr);
  // Remakes the buttons for the current languages (after the layout exists).
  void rebuildLanguageButtons();
  void refreshLanguageHighlight();
  void refreshLanguageAvailability();
  void updateLanguageProgress(QToolButton& button, TranslationTarget target);
  // What the add button opens: the active notice's way out, else the
  // languages that could be added; none without a model.
  std::unique_ptr<QMenu> makeLanguageMenu();
  // The download offer of a language that is not ready, handed over once
  // the model is refreshed; none when the request became stale.
  void targetLanguageMenu(TranslationTarget target, std::function<void(std::unique_ptr<QMenu>)> ready);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void buildRow();
  void buildPauseControls();
  void buildPresetGroup();
  void fetchPresetChoices(std::function<void(std::vector<HUDPresetChoice>)> answer);
  std::vector<QToolButton*> makeLanguageButtons();
  void restyleLanguageButton(QToolButton& button);
  void commitReadyLanguage(TranslationTarget language);
  void finishTranslationNotice(const TranslationLanguagesSnapshot* snapshot, const TranslationLanguageNotice& notice,
                               bool originalInserted, bool flashes, const std::optional<std::string>& insertionKey,
                               const std::function<bool()>& isCurrent, const std::function<void(bool)>& shown);
  // Pops a menu up just under a button; the menu deletes itself once closed.
  static void popUnder(std::unique_ptr<QMenu> menu, QWidget& button);
  void rebuildVisibleControls();
  void applyStatusText(const std::string& key, const QString& text, std::optional<StatusIndicator> indicator);
  void applyDisplayedStatus(std::optional<StatusIndicator> indicator = std::nullopt);
  // A message does not wait for the microphone.
  void presentPendingReveal() { reveal_->presentNow(); }
  void startTimedMessage(double seconds);
  void cancelFlash();
  // Starts the dot's pulse unless the dot is off or motion is reduced.
  void addPulse();
  // Fits the visible panel to its status around its centre.
  void setPanelSize();
  void present(const HUDReveal::Pending& pending, bool awaitingSound);
  void onPauseMoved(int steps);
  void saveFrame();
  std::optional<HUDSizing::Edge> edgeAt(double x) const;
  // The visible frame of the panel's screen, desktop coordinates.
  HUDRect visibleFrame() const;
  // Sizes the status slot for the available width; answers the natural
  // width of the panel.
  double fitStatusSlot(double available);
  // The status slot for a text: the room the other controls leave, at most
  // the text's width; wrapped texts get their widest line.
  double slotWidthFor(const QString& text, double available) const;
  double singleLineTextWidth(const QString& text) const;
  double statusReserve() const;
  HUDSizing::Controls controls() const;
  // pendingWidth, else the saved width.
  std::optional<double> preferredWidth() const;
  int panelHeight() const;
  HUDRowState rowState() const;
  std::vector<TranslationTarget> targets() const;
  void refreshModeButton();
  double languageSlotWidth() const;
  double languageSlotSpacing() const;
  // A panel wider than its natural width is expanded: the extra room goes
  // to the status text, then to the level; the preset button shows the
  // whole name.
  void updateExpandedControls(double natural, double panelWidth);
  bool arrangedHas(HUDControlGroup group) const;

  HUDPanelMode mode_;
  MainQueue& queue_;
  HUDCallbacks callbacks_;
  HUDAppearance appearance_;
  HUDSessionMode sessionMode_;
  std::unique_ptr<HUDReveal> reveal_;
  HUDLevelGate levelGate_;
  std::shared_ptr<LanguageSelectionIntent> languageIntent_ = std::make_shared<LanguageSelectionIntent>();
  std::shared_ptr<TranslationLanguagesModel> languageModel_;
  ObserverToken languageSnapshotToken_;
  HUDStatus status_;
  std::string currentStatusKey_ = "hud.listening";
  std::optional<TimerId> flashTimer_;
  // The text on the status label, before hiding it when no text shows.
  QString shownText_;
  std::vector<HUDControlGroup> arrangedGroups_;
  std::optional<double> pendingWidth_;
  std::optional<HUDSessionMode> lastSessionMode_;
  bool hydrated_ = false;
  int appearanceRevision_ = 0;
  ObserverToken languageObserver_;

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
  QToolButton* languageAddButton_ = nullptr;
  std::vector<QWidget*> presetGroupViews_;
  QToolButton* presetButton_ = nullptr;
  QString fullPresetName_;
  QString compactPresetTitle_;
  bool expanded_ = false;
  std::optional<TranslationFailureMessage> activeNotice_;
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
