/*
 * Puts one key filter on every control of a form and chains their tab order in the order of the
 * list. An unmodified Return or Enter, keypad included, becomes a click on the focused button, or
 * on the submit button when any other control has focus. The filter's parent is the first control.
 */
#include "ui/widget/form_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

FormKeys::FormKeys(QObject* parent, QAbstractButton* submit)
    : QObject(parent)
    , m_submit(submit) {}

FormKeys* FormKeys::install(const QList<QWidget*>& controls, QAbstractButton* submit) {
    Q_ASSERT(!controls.isEmpty());
    auto* keys = new FormKeys(controls.front(), submit);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        controls[i]->installEventFilter(keys);
        if (i > 0)
            QWidget::setTabOrder(controls[i - 1], controls[i]);
    }
    return keys;
}

bool FormKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (!enter || mods != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    // The repeated key is still consumed, so a held key neither submits again nor reaches the
    // field.
    if (key->isAutoRepeat())
        return true; // a held key submits once
    QAbstractButton* target = qobject_cast<QAbstractButton*>(watched);
    if (!target)
        target = m_submit;
    if (target && target->isEnabled() && target->isVisible())
        target->click();
    // Return is swallowed even when there is no enabled, visible target to click.
    return true;
}
