#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

// The keyboard of a form: Tab visits its controls in the order they are shown (whatever order they
// were created in), Return in one of its fields presses the form's submit button, and Return on one
// of its focused buttons presses that button, as Space does. Shift+Tab walks the same order back.
class FormKeys : public QObject {
    Q_OBJECT
public:
    // controls: the form's fields and buttons top to bottom, in reading order; submit is one of them.
    // Owned by the first control.
    static FormKeys* install(const QList<QWidget*>& controls, QAbstractButton* submit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FormKeys(QObject* parent, QAbstractButton* submit);

    QPointer<QAbstractButton> m_submit;
};
