#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "downloads/DownloadResource.h"
#include "downloads/DownloadState.h"
#include "downloads/RecognitionRowDisplay.h"

namespace zandurex {

// Where the preparation window keeps how long opening the transducer took the
// last time ("recognitionPreparation.lastOpeningSeconds"; 0 when unknown).
struct OpeningMemory {
    std::function<int()> lastOpeningSeconds;
    std::function<void(int)> remember;
};

// One resource of the preparation window: title, status, bar, detail, and
// while the transducer opens a running timer with last time's duration.
// Main thread; a widget without its own window.
class RecognitionResourceRow : public QWidget {
public:
    RecognitionResourceRow(DownloadResource resource, Localize localize, OpeningMemory memory, QWidget* parent);

    // Every state the resource takes, the first one included.
    void show(const DownloadState& state);

    const QLabel& status() const { return status_; }
    const QProgressBar& bar() const { return bar_; }

private:
    void redraw();

    DownloadResource resource_;
    Localize localize_;
    OpeningMemory memory_;
    DownloadState state_;
    OpeningTimer timer_;
    QLabel title_;
    QLabel status_;
    QProgressBar bar_;
    QLabel detail_;
    QLabel openingHint_;
    QLabel lastTime_;
    QLabel failure_;
    QTimer tick_;  // redraws the running opening time once a second
};

} // namespace zandurex
