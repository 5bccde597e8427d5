#pragma once

#include <QObject>

#include <memory>

class QWidget;

// The root application: owns the main window.
class VeskApp : public QObject {
    Q_OBJECT
public:
    static VeskApp* create();
    static VeskApp* instance();
    QWidget* window() const { return m_window.get(); }
    ~VeskApp() override;

private:
    VeskApp();
    std::unique_ptr<QWidget> m_window;
};
