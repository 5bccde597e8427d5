/*
 * Builds the updater's callbacks over a window: a yes/no question awaited as a coroutine, a
 * progress card opened on the first report and closed when the download ends, and messages
 * forwarded as toasts. All the lambdas share one ProgressState, so they see the same context
 * pointer and the same current card. The card pointer is cleared when the download ends, so the
 * next progress report opens a new card.
 */
#include "ui/dialog/updater_ui.h"

#include "controller/presenter.h"
#include "ui/dialog/dialog_route.h"
#include "ui/style/text_style.h"

#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

#include <algorithm>
#include <memory>

namespace {

// One answer, also when the box goes away unanswered (its window closed): then it is no.
class Answer : public QObject {
    Q_OBJECT
public:
    // Both connections feed give, so either the box's finished result or its destruction settles
    // the answer; only a result equal to QMessageBox::Yes counts as yes.
    explicit Answer(QMessageBox* box) {
        connect(box, &QDialog::finished, this, [this](int result) { give(result == QMessageBox::Yes); });
        connect(box, &QObject::destroyed, this, [this] { give(false); });
    }

Q_SIGNALS:
    void given(bool yes);

private:
    // Keeps given to a single emission: with WA_DeleteOnClose the box emits finished and is then
    // destroyed, and the second call is dropped here.
    void give(bool yes) {
        if (m_done)
            return;
        m_done = true;
        Q_EMIT given(yes);
    }
    bool m_done = false;
};

// The box is window-modal over context's window, or has no parent if context is gone. open returns
// at once and the coroutine suspends on given, so no nested loop runs; Answer lives in the
// coroutine frame until then.
QCoro::Task<bool> ask(QPointer<QWidget> context, UpdateItem item) {
    auto* box = new QMessageBox(
        QMessageBox::Question, QStringLiteral("VeskVPN"),
        QStringLiteral("VeskVPN %1 is available. Download and install it now?").arg(item.version),
        QMessageBox::Yes | QMessageBox::No, context ? context->window() : nullptr);
    box->setDefaultButton(QMessageBox::Yes);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    if (!item.notes.isEmpty()) {
        box->setInformativeText(item.notes);
        box->setTextFormat(Qt::PlainText);
    }
    Answer answer(box);
    box->open();
    const bool yes = co_await qCoro(&answer, &Answer::given);
    co_return yes;
}

struct ProgressState {
    QPointer<QWidget> context;
    QPointer<UpdateProgressView> view;
};

} // namespace

UpdateProgressView::UpdateProgressView(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("updateProgress"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(280);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 16, 20, 18);
    column->setSpacing(12);
    m_text = new QLabel(QStringLiteral("Downloading the update…"), this);
    MyTextStyle::medium(0xDD000000, 14).applyTo(m_text);
    column->addWidget(m_text);
    m_bar = new QProgressBar(this);
    m_bar->setTextVisible(false);
    m_bar->setFixedHeight(6);
    m_bar->setStyleSheet(
        QStringLiteral("QProgressBar { background: #e0e0e0; border: none; border-radius: 3px; }"
                       "QProgressBar::chunk { background: #25ce64; border-radius: 3px; }"));
    m_bar->setRange(0, 0);
    column->addWidget(m_bar);
}

void UpdateProgressView::setProgress(qint64 received, qint64 total) {
    if (total <= 0) {
        m_bar->setRange(0, 0); // busy: the size is not known
        return;
    }
    // Permille keeps large sizes inside the bar's int range.
    m_bar->setRange(0, 1000);
    // For example, 300000000 of 1200000000 bytes gives 300000000 * 1000 / 1200000000 = 250; the
    // clamp keeps the value within 0..1000 even if received is negative or exceeds total.
    m_bar->setValue(int(std::clamp<qint64>(received * 1000 / total, 0, 1000)));
}

void UpdateProgressView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(rect()), 8, 8);
}

UpdaterUi makeUpdaterUi(QWidget* context, Presenter& presenter) {
    auto state = std::make_shared<ProgressState>();
    state->context = context;
    UpdaterUi ui;
    ui.confirm = [state](const UpdateItem& item) { return ask(state->context, item); };
    ui.progress = [state](qint64 received, qint64 total) {
        // A card is made on the first report after start or after downloadEnded, and opened
        // through its own route.
        if (!state->view) {
            state->view = new UpdateProgressView;
            (new DialogRoute(state->context, state->view, false))->openRoute();
        }
        state->view->setProgress(received, total);
    };
    ui.downloadEnded = [state] {
        if (!state->view)
            return;
        if (auto* route = qobject_cast<DialogRoute*>(state->view->parentWidget()))
            route->closeRoute();
        state->view = nullptr;
    };
    ui.message = [&presenter](const QString& text) { presenter.showToast(text); };
    return ui;
}

#include "updater_ui.moc"
