#pragma once

#include <QMenu>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SourceMenuItems.h"

namespace zandurex {

// The source picker's pop-up menu, built anew from freshly taken lists each
// time it is shown. Choosing an enabled row hands its action to onChoice.
// Main thread.
class AudioSourceMenu {
public:
    AudioSourceMenu() = delete;

    static std::unique_ptr<QMenu> make(const std::vector<ListedApplication>& applications,
                                       const std::vector<AudioSource>& devices,
                                       const SourcePickerModel::Mode& mode,
                                       const std::function<std::string(std::string_view)>& localized,
                                       std::function<void(const SourceMenuAction&)> onChoice);
};

} // namespace zandurex
