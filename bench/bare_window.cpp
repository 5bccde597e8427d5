// The floor for the client's start-up figures: a bare Qt Widgets window of the client's size, built
// with the same toolchain and flags, reporting its first painted frame the way the client does
// (VESK_FIRST_FRAME <wall-clock ms> on standard output).
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <cstdio>

namespace {
class BareWindow : public QWidget {
public:
    BareWindow()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
        setFixedSize(500, 700);
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Paint && !m_reported) {
            m_reported = true;
            std::printf("VESK_FIRST_FRAME %lld\n",
                        static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stdout);
        }
        return QWidget::event(e);
    }

private:
    bool m_reported = false;
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow window;
    window.move(window.screen()->availableGeometry().center() - QPoint(250, 350));
    window.setWindowTitle(QStringLiteral("bare"));
    window.show();
    return app.exec();
}
