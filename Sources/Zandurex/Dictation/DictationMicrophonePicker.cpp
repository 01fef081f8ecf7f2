#include "Dictation/DictationMicrophonePicker.h"

#include <QVBoxLayout>

#include "audio/DictationMicrophoneChoices.h"
#include "audio/InputDeviceInfo.h"

namespace zandurex {

DictationMicrophonePicker::DictationMicrophonePicker(
    AudioSystem& system, AudioSourceListing& lister, Texts texts,
    std::function<std::optional<std::string>()> readChoice,
    std::function<void(std::optional<std::string>)> writeChoice, QWidget* parent)
    : QWidget(parent),
      system_(system),
      lister_(lister),
      texts_(std::move(texts)),
      readChoice_(std::move(readChoice)),
      writeChoice_(std::move(writeChoice)),
      choices_(new QComboBox(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(texts_.title, this));
    layout->addWidget(choices_);
    auto* hint = new QLabel(texts_.hint, this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    choices_->setCursor(Qt::PointingHandCursor);
    connect(choices_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (reloading_ || index < 0) return;
        writeChoice_(DictationMicrophoneChoices::choice(
            choices_->itemData(index).toString().toStdString()));
    });
}

void DictationMicrophonePicker::showEvent(QShowEvent* event) {
    reload();
    QWidget::showEvent(event);
}

void DictationMicrophonePicker::reload() {
    reloading_ = true;
    const std::string systemName =
        InputDeviceInfo::current(system_, texts_.unknownDevice.toStdString()).name;
    const auto stored = readChoice_();
    choices_->clear();
    for (const auto& row : DictationMicrophoneChoices::rows(
             texts_.systemDefault.arg(QString::fromStdString(systemName)).toStdString(),
             DictationMicrophoneChoices::devices(lister_), stored,
             texts_.disconnected.toStdString())) {
        choices_->addItem(QString::fromStdString(row.title), QString::fromStdString(row.value));
    }
    choices_->setCurrentIndex(choices_->findData(
        QString::fromStdString(DictationMicrophoneChoices::selection(stored))));
    reloading_ = false;
}

} // namespace zandurex
