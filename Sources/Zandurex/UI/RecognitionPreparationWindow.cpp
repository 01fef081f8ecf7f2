#include "RecognitionPreparationWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace zandurex {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

} // namespace

RecognitionPreparationWindow::RecognitionPreparationWindow(std::shared_ptr<RecognitionPreparationModel> model,
                                                           Localize localize, OpeningMemory memory)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), model_(std::move(model)),
      title_(this), explanation_(this), onceNote_(this), retry_(this), cancel_(this) {
    setWindowTitle(text(localize("recognitionPreparation.windowTitle")));
    setFixedWidth(500);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(18);

    QFont heading = title_.font();
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    heading.setWeight(QFont::DemiBold);
    title_.setFont(heading);
    title_.setText(text(localize("recognitionPreparation.title")));
    column->addWidget(&title_);
    explanation_.setWordWrap(true);
    explanation_.setStyleSheet(QStringLiteral("color: palette(mid);"));
    explanation_.setText(text(localize("recognitionPreparation.explanation")));
    column->addWidget(&explanation_);

    auto* rows = new QVBoxLayout();
    rows->setSpacing(14);
    for (const auto& resource : model_->resources()) {
        auto* row = new RecognitionResourceRow(resource, localize, memory, this);
        row->show(model_->downloads().state(resource));
        rows_.push_back(row);
        rows->addWidget(row);
    }
    column->addLayout(rows);

    QFont caption = onceNote_.font();
    caption.setPointSizeF(caption.pointSizeF() * 0.85);
    onceNote_.setFont(caption);
    onceNote_.setWordWrap(true);
    onceNote_.setStyleSheet(QStringLiteral("color: palette(mid);"));
    onceNote_.setText(text(localize("recognitionPreparation.onceNote")));
    column->addWidget(&onceNote_);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    retry_.setText(text(localize("downloads.action.retry")));
    cancel_.setText(text(localize("downloads.action.cancel")));
    for (QPushButton* button : {&retry_, &cancel_}) {
        button->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(button);
    }
    column->addLayout(buttons);

    QObject::connect(&retry_, &QPushButton::clicked, this, [this] { model_->retry(); });
    QObject::connect(&cancel_, &QPushButton::clicked, this, [this] { model_->cancel(); });
    auto* onReturn = new QShortcut(QKeySequence(Qt::Key_Return), this);
    QObject::connect(onReturn, &QShortcut::activated, this, [this] {
        if (model_->isWaitingForRetry()) model_->retry();
    });
    auto* onEscape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    QObject::connect(onEscape, &QShortcut::activated, this, [this] { model_->cancel(); });

    observation_ = model_->downloads().observeStates([this](const DownloadResource& resource,
                                                            const DownloadState& state) {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (model_->resources()[i] == resource) rows_[i]->show(state);
        }
    });
    model_->setOnChange([this] { showModel(); });
    showModel();
}

RecognitionPreparationWindow::~RecognitionPreparationWindow() {
    model_->setOnChange({});
    model_->downloads().stopObserving(observation_);
}

void RecognitionPreparationWindow::showModel() { retry_.setVisible(model_->isWaitingForRetry()); }

void RecognitionPreparationWindow::closeEvent(QCloseEvent* event) {
    // Closed by the user: give up the preparation.
    if (!closingProgrammatically_) model_->cancel();
    event->accept();
}

RecognitionPreparationWindowController::RecognitionPreparationWindowController(
    MainQueue& mainQueue, std::shared_ptr<DownloadManager> downloads, RecognitionPreparationModel::Journal journal,
    Localize localize, OpeningMemory memory)
    : model_(RecognitionPreparationModel::create(mainQueue, std::move(downloads), std::move(journal))),
      localize_(std::move(localize)), memory_(std::move(memory)) {}

void RecognitionPreparationWindowController::prepare(std::stop_token cancellation,
                                                     std::function<void(bool)> completion) {
    if (model_->isReady() && !model_->isPreparing()) {
        model_->prepare(cancellation, std::move(completion));
        return;
    }
    show();
    model_->prepare(cancellation, [this, completion = std::move(completion)](bool ready) {
        if (window_ && window_->isVisible() && !model_->isPreparing()) {
            window_->setClosingProgrammatically(true);
            window_->close();
            window_->setClosingProgrammatically(false);
        }
        completion(ready);
    });
}

void RecognitionPreparationWindowController::show() {
    if (!window_) {
        window_ = std::make_unique<RecognitionPreparationWindow>(model_, localize_, memory_);
        window_->adjustSize();
        const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen) screen = QGuiApplication::primaryScreen();
        if (screen) window_->move(screen->availableGeometry().center() - window_->rect().center());
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace zandurex
