#include "Audio/AudioSourceMenu.h"

#include <QAction>

namespace zandurex {

std::unique_ptr<QMenu> AudioSourceMenu::make(
    const std::vector<ListedApplication>& applications, const std::vector<AudioSource>& devices,
    const SourcePickerModel::Mode& mode,
    const std::function<std::string(std::string_view)>& localized,
    std::function<void(const SourceMenuAction&)> onChoice) {
    auto menu = std::make_unique<QMenu>();
    for (const auto& item : sourceMenuItems(applications, devices, mode, localized)) {
        if (item.kind == SourceMenuItem::Kind::separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromStdString(item.title));
        action->setEnabled(item.isEnabled);
        action->setCheckable(item.kind == SourceMenuItem::Kind::row);
        action->setChecked(item.isChecked);
        if (item.action) {
            QObject::connect(action, &QAction::triggered, menu.get(),
                             [onChoice, chosen = *item.action] { onChoice(chosen); });
        }
    }
    return menu;
}

} // namespace zandurex
