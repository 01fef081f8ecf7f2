#include "audio/SourceMenuItems.h"

namespace zandurex {

namespace {

SourceMenuItem header(std::string title) {
  return {SourceMenuItem::Kind::header, std::move(title), false, false, std::nullopt};
}

SourceMenuItem emptyState(std::string text) {
  return {SourceMenuItem::Kind::row, "  " + text, false, false, std::nullopt};
}

SourceMenuItem row(std::string title, bool enabled, bool checked, SourceMenuAction action) {
  return {SourceMenuItem::Kind::row, std::move(title), enabled, checked,
          enabled ? std::optional(std::move(action)) : std::nullopt};
}

}  // namespace

std::vector<SourceMenuItem> sourceMenuItems(
    const std::vector<ListedApplication>& applications, const std::vector<AudioSource>& devices,
    const SourcePickerModel::Mode& mode,
    const std::function<std::string(std::string_view key)>& localized) {
  std::vector<AudioSource> applicationSources;
  for (const auto& application : applications) applicationSources.push_back(application.source);
  const SourcePickerModel model(applicationSources, devices, mode);
  const bool meeting = std::holds_alternative<SourcePickerModel::Meeting>(mode);
  using Kind = SourceMenuAction::Kind;

  std::vector<SourceMenuItem> items;
  items.push_back(header(localized("menu.applications")));
  if (applications.empty()) items.push_back(emptyState(localized("menu.noAudioApplications")));
  for (std::size_t i = 0; i < model.applications.size(); ++i) {
    const auto& modelRow = model.applications[i];
    std::string title = modelRow.source.displayName();
    if (applications[i].isPlaying) title += " \u266A";
    items.push_back(row(std::move(title), modelRow.isEnabled, modelRow.isChecked,
                        {meeting ? Kind::setMeetingApplication : Kind::selectSource,
                         modelRow.source, std::nullopt}));
  }
  items.push_back({SourceMenuItem::Kind::separator, {}, false, false, std::nullopt});

  items.push_back(header(localized("menu.microphones")));
  if (devices.empty()) items.push_back(emptyState(localized("menu.noMicrophones")));
  for (const auto& modelRow : model.microphones) {
    const bool switchesMeeting = meeting && modelRow.source.isMicrophone();
    const SourceMenuAction action =
        switchesMeeting
            ? SourceMenuAction{Kind::setMeetingMicrophone, std::nullopt,
                               modelRow.source.identifier()}
            : SourceMenuAction{Kind::selectSource, modelRow.source, std::nullopt};
    items.push_back(row(modelRow.source.displayName(), modelRow.isEnabled, modelRow.isChecked,
                        action));
  }
  items.push_back(row(localized("menu.noMicrophone"), model.noMicrophone.isEnabled,
                      model.noMicrophone.isChecked,
                      meeting ? SourceMenuAction{Kind::setMeetingMicrophone, std::nullopt,
                                                 std::nullopt}
                              : SourceMenuAction{Kind::clearSubtitleSource, std::nullopt,
                                                 std::nullopt}));
  return items;
}

}  // namespace zandurex
