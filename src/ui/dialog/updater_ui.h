#pragma once

#include "platform/updater.h"

#include <QWidget>

class Presenter;
class QLabel;
class QProgressBar;

// The download's progress as a small card: a line of text and a bar (busy while the size is unknown).
class UpdateProgressView : public QWidget {
    Q_OBJECT
public:
    explicit UpdateProgressView(QWidget* parent = nullptr);
    void setProgress(qint64 received, qint64 total);
    QProgressBar* bar() const { return m_bar; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_text;
    QProgressBar* m_bar;
};

// The updater's questions and reports over context's window: a window-modal yes/no box before the
// download (no nested event loop: the answer is awaited), the progress card while it runs, and the
// results as toasts through presenter.
UpdaterUi makeUpdaterUi(QWidget* context, Presenter& presenter);
