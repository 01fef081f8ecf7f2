#include "MenuBarController.h"

#include <QCursor>
#include <QIcon>

#include <exception>
#include <utility>

#include "hotkeys/HotkeyRefusalLog.h"
#include "hotkeys/KeyComboText.h"
#include "localization/Localization.h"
#include "status/MenuLayout.h"

namespace zandurex {

namespace {

constexpr std::uint32_t qKeyCode = 12;

QIcon trayIcon(bool running) {
  // While subtitles run the mark shows filled leaves.
  return QIcon(running ? QStringLiteral(":/icons/zandurex-tray-running.svg")
                       : QStringLiteral(":/icons/zandurex-tray.svg"));
}

}  // namespace

MenuBarController::MenuBarController(MenuActions::ActionHandler onAction, MenuActions::SourceHandler onSource,
                                     const PermissionAsking& permissions)
    : actions_(std::move(onAction), std::move(onSource)), permissions_(permissions) {
  showIcon();
  statusItem_.setToolTip(QStringLiteral("Zandurex"));
  statusItem_.setContextMenu(&menu_);
  QObject::connect(&menu_, &QMenu::aboutToShow, &menu_, [this] { rebuildMenu(); });
  // A left click opens the menu too, as the status item does elsewhere.
  QObject::connect(&statusItem_, &QSystemTrayIcon::activated, &menu_, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger) menu_.popup(QCursor::pos());
  });
  languageChanges_ = Localization::observeDidChange([this](const AppLanguage&) { rebuildMenu(); });
  rebuildMenu();  // a tray that exports the menu reads it before it opens
  statusItem_.show();
}

void MenuBarController::install(MenuActions::IdentifierHandler onIdentifier) {
  actions_.install(std::move(onIdentifier));
  showIcon();
}

void MenuBarController::showIcon() { statusItem_.setIcon(trayIcon(state.isRunning)); }

std::vector<SystemPermission> MenuBarController::missingPermissions() const {
  std::vector<SystemPermission> missing;
  for (const auto permission : {SystemPermission::microphone, SystemPermission::accessibility}) {
    if (permissions_.state(permission) != PermissionState::granted) missing.push_back(permission);
  }
  return missing;
}

void MenuBarController::rebuildMenu() {
  state.missingPermissions = missingPermissions();
  state.hotkeyRefusals.clear();
  for (const auto& refusal : HotkeyRefusalLog::shared().refusals()) state.hotkeyRefusals.push_back(refusal.actionKey);
  state.hotkeyBindings = hotkeyBindings_ ? hotkeyBindings_->bindings() : HotkeyBindingSet{};
  MenuSituation situation;
  situation.hasPermissionsWarning = !state.missingPermissions.empty();
  situation.hasHotkeyWarning = !state.hotkeyRefusals.empty();
  situation.hasReportWindow = true;
  situation.hasFeatureRequestWindow = true;
  situation.hasDemo = true;
  situation.hasReports = true;
  situation.hunt = huntMenuState_();
  const MenuRows rows([](std::string_view key) { return L(key); });
  setMenu(rows.items(MenuLayout::layout(situation), state));
}

void MenuBarController::setMenu(const std::vector<TrayItem>& items) {
  menu_.clear();
  for (const auto& item : items) append(item);
}

void MenuBarController::append(const TrayItem& item) {
  if (item.kind == TrayItem::Kind::separator) {
    menu_.addSeparator();
    return;
  }
  if (item.kind == TrayItem::Kind::decoration) {
    // Headers and hints show as disabled rows; the brand and the spacer have no text.
    if (!item.title.empty()) menu_.addAction(QString::fromStdString(item.title))->setEnabled(false);
    return;
  }
  const auto action = menuAction(item.actionID);
  if (!action) {
    menu_.addSeparator();  // a row naming no command is never a dead row
    return;
  }
  const std::string shortcut =
      *action == MenuAction::quit ? KeyComboText::displayString({qKeyCode, HoverModifiers{HoverModifiers::control}})
                                  : item.shortcut;
  QString title = QString::fromStdString(item.title);
  if (!shortcut.empty()) title += QChar('\t') + QString::fromStdString(shortcut);
  QAction* row = menu_.addAction(title);
  row->setEnabled(item.isEnabled);
  row->setCheckable(item.isChecked);
  row->setChecked(item.isChecked);
  row->setData(QString::fromStdString(item.actionID));
  if (*action == MenuAction::toggleHover && !shortcut.empty()) {
    // The hover key works where the pointer rests.
    row->setIcon(QIcon::fromTheme(QStringLiteral("input-mouse")));
    row->setToolTip(QString::fromStdString(L("menu.cursorAccessibility")));
  }
  // Queued: the menu finishes closing before the action runs.
  QObject::connect(row, &QAction::triggered, &menu_, [this, chosen = *action] { actions_.perform(chosen); },
                   Qt::QueuedConnection);
}

void MenuBarController::setRunning(bool running) {
  state.isRunning = running;
  showIcon();
}

void MenuBarController::bind(HuntState& hunt) {
  huntMenuState_ = [&hunt] { return hunt.menuState(); };
  huntSubscription_ = hunt.observeHunter([this](const std::optional<HuntMenuState>&) { rebuildMenu(); });
}

void MenuBarController::presentMeetingApplicationPicker(
    const std::function<std::vector<ListedApplication>()>& listApplications,
    std::function<void(const AudioSource&)> onSelect) {
  if (isMeetingPickerShown()) {
    meetingPicker_->close();
    meetingPicker_.reset();
    return;
  }
  std::vector<ListedApplication> applications;
  try {
    applications = listApplications();
  } catch (const std::exception&) {
    // Shown empty: the user sees there is nothing to pick.
  }
  meetingPicker_ = std::make_unique<QMenu>();
  for (const auto& application : applications) {
    QString title = QString::fromStdString(application.source.displayName());
    if (application.isPlaying) title += QStringLiteral(" \u266A");
    QAction* row = meetingPicker_->addAction(title);
    // Queued: the picker has finished its own signal before it goes.
    QObject::connect(
        row, &QAction::triggered, &menu_,
        [this, onSelect, source = application.source] {
          meetingPicker_.reset();
          onSelect(source);
        },
        Qt::QueuedConnection);
  }
  meetingPicker_->popup(statusItem_.geometry().isValid() ? statusItem_.geometry().bottomLeft() : QCursor::pos());
}

}  // namespace zandurex
