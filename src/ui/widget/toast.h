#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QTimer;
class QVariantAnimation;

// A short text bubble near the bottom centre of its window. It never takes input.
class TextToast : public QWidget {
    Q_OBJECT
public:
    TextToast(const QString& text, QWidget* window);
    QString text() const { return m_text; }
    void place();
    // Fades in, stays durationMs, fades out and deletes itself; finished() is emitted first.
    void run(int durationMs);

Q_SIGNALS:
    void finished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fadeTo(double target, int ms);
    QString m_text;
    double m_opacity = 0;
    QVariantAnimation* m_fade;
};

// The modal loading layer: covers the whole window, dims it, shows a spinner and swallows input.
class LoadingOverlay : public QWidget {
    Q_OBJECT
public:
    explicit LoadingOverlay(QWidget* window);
    ~LoadingOverlay() override;
    void place();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    double m_angle = 0;
    QVariantAnimation* m_spin;
    QPointer<QWidget> m_previousFocus;
};

// Toasts and loading overlays above every page of one window. Text toasts queue and show one at a
// time; loading overlays stack, and dismissLoading closes all of them while text toasts go on.
class ToastLayer : public QObject {
    Q_OBJECT
public:
    static constexpr int kTextDurationMs = 2000;

    explicit ToastLayer(QWidget* window);
    ~ToastLayer() override;

    QWidget* window() const { return m_window; }
    // How long each text toast stays (tests shorten it).
    void setTextDurationMs(int ms) { m_textDurationMs = ms; }

    void showText(const QString& text);
    void showLoading();
    void dismissLoading();

    int loadingCount() const;
    // The text toast on screen now (empty when none) and those waiting behind it.
    QString currentText() const;
    QStringList pendingTexts() const { return m_queue; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showNext();
    void placeAll();
    void raiseToasts();

    QPointer<QWidget> m_window;
    QList<QPointer<LoadingOverlay>> m_overlays;
    QPointer<TextToast> m_current;
    QStringList m_queue;
    int m_textDurationMs = kTextDurationMs;
};
