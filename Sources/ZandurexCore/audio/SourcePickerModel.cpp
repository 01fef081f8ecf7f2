#include "audio/SourcePickerModel.h"

namespace zandurex {

bool sameSourceIdentity(const AudioSource& a, const AudioSource& b) {
  if (a.kind() != b.kind()) return false;
  return a.kind() == AudioSource::Kind::systemOutput ? a.displayName() == b.displayName()
                                                     : a.identifier() == b.identifier();
}

SourcePickerModel::SourcePickerModel(const std::vector<AudioSource>& applicationSources,
                                     const std::vector<AudioSource>& microphoneSources,
                                     const Mode& mode) {
  const auto rows = [](const std::vector<AudioSource>& sources, auto&& checked) {
    std::vector<Row> made;
    for (const auto& source : sources) made.push_back({source, checked(source), true});
    return made;
  };

  if (const auto* meeting = std::get_if<Meeting>(&mode)) {
    applications = rows(applicationSources, [&](const AudioSource& source) {
      return source.kind() == AudioSource::Kind::application &&
             source.identifier() == meeting->applicationBundlePath;
    });
    microphones = rows(microphoneSources, [&](const AudioSource& source) {
      return meeting->microphoneUID && source.kind() == AudioSource::Kind::inputDevice &&
             source.identifier() == *meeting->microphoneUID;
    });
    noMicrophone = {!meeting->microphoneUID, true};
    return;
  }

  const auto& selected = std::get<Subtitles>(mode).selected;
  const auto isSelected = [&](const AudioSource& source) {
    return selected && sameSourceIdentity(source, *selected);
  };
  applications = rows(applicationSources, isSelected);
  microphones = rows(microphoneSources, isSelected);
  const bool microphoneChosen = selected && selected->isMicrophone();
  noMicrophone = {!microphoneChosen, microphoneChosen};
}

}  // namespace zandurex
