#include "RecognitionResourceRow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "concurrency/Clocks.h"

namespace zandurex {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

QString colouredStyle(RecognitionRowDisplay::Tint tint) {
    switch (tint) {
    case RecognitionRowDisplay::Tint::failed:
        return QStringLiteral("color: #c62828;");
    case RecognitionRowDisplay::Tint::ready:
        return QStringLiteral("color: #2e7d32;");
    case RecognitionRowDisplay::Tint::secondary:
        break;
    }
    return QStringLiteral("color: palette(mid);");
}

} // namespace

RecognitionResourceRow::RecognitionResourceRow(DownloadResource resource, Localize localize, OpeningMemory memory,
                                               QWidget* parent)
    : QWidget(parent), resource_(std::move(resource)), localize_(std::move(localize)), memory_(std::move(memory)),
      title_(this), status_(this), bar_(this), detail_(this), openingHint_(this), lastTime_(this), failure_(this),
      tick_(this) {
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    auto* line = new QHBoxLayout();
    QFont medium = title_.font();
    medium.setWeight(QFont::Medium);
    title_.setFont(medium);
    line->addWidget(&title_);
    line->addStretch();
    QFont caption = status_.font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    for (QLabel* small : {&status_, &detail_, &openingHint_, &lastTime_, &failure_}) small->setFont(caption);
    status_.setFont(QFont(QStringLiteral("monospace"), caption.pointSize()));
    line->addWidget(&status_);
    rows->addLayout(line);
    bar_.setTextVisible(false);
    rows->addWidget(&bar_);
    detail_.setStyleSheet(colouredStyle(RecognitionRowDisplay::Tint::secondary));
    rows->addWidget(&detail_);
    openingHint_.setWordWrap(true);
    rows->addWidget(&openingHint_);
    lastTime_.setStyleSheet(colouredStyle(RecognitionRowDisplay::Tint::secondary));
    rows->addWidget(&lastTime_);
    failure_.setWordWrap(true);
    failure_.setStyleSheet(colouredStyle(RecognitionRowDisplay::Tint::failed));
    rows->addWidget(&failure_);
    tick_.setInterval(1000);
    QObject::connect(&tick_, &QTimer::timeout, this, [this] { redraw(); });
}

void RecognitionResourceRow::show(const DownloadState& state) {
    state_ = state;
    if (const auto seconds = timer_.observe(resource_, state, Clocks::monotonicSeconds());
        seconds && memory_.remember) {
        memory_.remember(*seconds);
    }
    if (timer_.since()) {
        tick_.start();
    } else {
        tick_.stop();
    }
    redraw();
}

void RecognitionResourceRow::redraw() {
    std::optional<double> openingFor;
    if (const auto since = timer_.since()) openingFor = Clocks::monotonicSeconds() - *since;
    const auto display = RecognitionRowDisplay::of(resource_, state_, openingFor, localize_);
    title_.setText(text(display.title));
    status_.setText(text(display.status));
    status_.setStyleSheet(colouredStyle(display.tint));
    detail_.setText(text(display.detail));
    if (display.indeterminate) {
        bar_.setRange(0, 0);
    } else {
        bar_.setRange(0, 1000);
        bar_.setValue(static_cast<int>(display.fraction.value_or(0) * 1000));
    }
    const bool opening = openingFor && resource_ == DownloadResource::parakeet;
    const int last = memory_.lastOpeningSeconds ? memory_.lastOpeningSeconds() : 0;
    openingHint_.setText(text(localize_("recognitionPreparation.openingHint")));
    openingHint_.setVisible(opening);
    const QString lastTime = text(localize_("recognitionPreparation.lastTime"));
    const QString duration = text(RecognitionRowDisplay::minutesAndSeconds(last));
    lastTime_.setText(lastTime.contains(QStringLiteral("%1")) ? lastTime.arg(duration) : lastTime + ' ' + duration);
    lastTime_.setVisible(opening && last >= 1);
    failure_.setText(display.failureReason ? text(*display.failureReason) : QString());
    failure_.setVisible(display.failureReason.has_value());
}

} // namespace zandurex
