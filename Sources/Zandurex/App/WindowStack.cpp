#include "App/WindowStack.h"

#include <QMessageBox>
#include <QPushButton>

#include <string>
#include <utility>

#include "App/VisibleAlert.h"
#include "localization/Localization.h"

namespace zandurex {

namespace {

std::string keyPrefix(PermissionKind kind) { return "permissions." + std::string(ruleName(kind)); }

std::string_view sourceActionName(SourceMenuAction::Kind kind) {
  switch (kind) {
    case SourceMenuAction::Kind::selectSource: return "selectSource";
    case SourceMenuAction::Kind::setMeetingApplication: return "setMeetingApplication";
    case SourceMenuAction::Kind::setMeetingMicrophone: return "setMeetingMicrophone";
    case SourceMenuAction::Kind::clearSubtitleSource: return "clearSubtitleSource";
  }
  return {};
}

}  // namespace

WindowStack::WindowStack(AppearanceStore& store, std::function<void(std::string)> journal)
    : store_(store), journal_(std::move(journal)) {}

void WindowStack::installMenuBar(const PermissionAsking& permissions) {
  menuBar_ = std::make_unique<MenuBarController>([this](MenuAction action) { perform(action); },
                                                 [this](const SourceMenuAction& action) { perform(action); },
                                                 permissions);
  // Commands arrive as identifiers and end in the same place as actions.
  menuBar_->install([this](const std::string& text) {
    if (const auto action = menuAction(text)) perform(*action);
  });
  menuBar_->state.hoverEnabled = store_.hoverSettings().isEnabled;
  wireHunt();
}

void WindowStack::wireHunt() {
  hunt_ = std::make_unique<HuntStack>();
  menuBar_->bind(hunt_->state);
  hunt_->state.start();
}

void WindowStack::emailWasVerified() {
  if (hunt_) hunt_->state.refresh(HuntState::RefreshEvent::sectionOpened);
}

void WindowStack::stopHunt() {
  if (hunt_) hunt_->state.stopPolling();
}

void WindowStack::wireMenuAction(std::function<void()> onQuit, std::function<void(PermissionKind)> onPermissions) {
  onQuit_ = std::move(onQuit);
  onPermissions_ = std::move(onPermissions);
}

void WindowStack::perform(MenuAction action) {
  switch (action) {
    case MenuAction::quit:
      if (onQuit_) onQuit_();
      return;
    case MenuAction::openPermissions:
      if (!onPermissions_ || !menuBar_) return;
      for (const auto permission : menuBar_->missingPermissions()) {
        onPermissions_(permission == SystemPermission::microphone ? PermissionKind::microphone
                                                                  : PermissionKind::accessibility);
      }
      return;
    default:
      unavailable(identifier(action));
      return;
  }
}

// Live subtitles and meetings are not in this build.
void WindowStack::perform(const SourceMenuAction& action) { unavailable(sourceActionName(action.kind)); }

void WindowStack::unavailable(std::string_view identifier) {
  journal_("меню: «" + std::string(identifier) + "» в этой сборке недоступно");
  QMessageBox::information(nullptr, QStringLiteral("Zandurex"), QString::fromStdString(L("menu.unavailable")));
}

void WindowStack::explain(PermissionKind kind, const std::function<void()>& retry) {
  QMessageBox alert(QMessageBox::Warning, QStringLiteral("Zandurex"),
                    QString::fromStdString(L(keyPrefix(kind) + ".title")));
  alert.setInformativeText(QString::fromStdString(L(keyPrefix(kind) + ".explanation")));
  QPushButton* allow = alert.addButton(QString::fromStdString(L("permissions.allow")), QMessageBox::AcceptRole);
  alert.addButton(QString::fromStdString(L("permissions.cancel")), QMessageBox::RejectRole);
  if (!VisibleAlert::prepare(alert, VisibleAlert::liveCapabilities())) return;
  alert.exec();
  if (alert.clickedButton() == static_cast<QAbstractButton*>(allow) && retry) retry();
}

}  // namespace zandurex
