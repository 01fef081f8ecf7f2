#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "RecognitionResourceRow.h"
#include "downloads/RecognitionPreparationModel.h"

class QCloseEvent;

namespace zandurex {

// The window shown while the transducer and the voice-activity model are
// prepared for the first time: one row per resource, the Retry button after
// a failure (Return), Cancel (Escape). Closing it by hand cancels. Main thread.
class RecognitionPreparationWindow : public QWidget {
public:
    RecognitionPreparationWindow(std::shared_ptr<RecognitionPreparationModel> model, Localize localize,
                                 OpeningMemory memory);
    ~RecognitionPreparationWindow() override;

    // Set while the controller closes the window itself.
    void setClosingProgrammatically(bool closing) { closingProgrammatically_ = closing; }

    const RecognitionResourceRow& row(std::size_t index) const { return *rows_.at(index); }
    QPushButton& retryButton() { return retry_; }
    QPushButton& cancelButton() { return cancel_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showModel();

    std::shared_ptr<RecognitionPreparationModel> model_;
    std::vector<RecognitionResourceRow*> rows_;  // children of this window
    QLabel title_;
    QLabel explanation_;
    QLabel onceNote_;
    QPushButton retry_;
    QPushButton cancel_;
    std::uint64_t observation_ = 0;
    bool closingProgrammatically_ = false;
};

// Makes both resources ready before recognition: answers at once when they
// are, otherwise shows the window until they are (true) or the user or the
// caller gives up (false). Every overlapping call is answered. Main thread.
class RecognitionPreparationWindowController {
public:
    RecognitionPreparationWindowController(MainQueue& mainQueue, std::shared_ptr<DownloadManager> downloads,
                                           RecognitionPreparationModel::Journal journal, Localize localize,
                                           OpeningMemory memory);

    void prepare(std::stop_token cancellation, std::function<void(bool)> completion);

    RecognitionPreparationModel& model() { return *model_; }
    // The window, once a call has needed it.
    RecognitionPreparationWindow* window() { return window_.get(); }

private:
    void show();

    std::shared_ptr<RecognitionPreparationModel> model_;
    Localize localize_;
    OpeningMemory memory_;
    std::unique_ptr<RecognitionPreparationWindow> window_;
};

} // namespace zandurex
