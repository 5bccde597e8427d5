/*
 * Adds a typed website to the mode's list and refuses exact duplicates and blank text with a
 * toast.
 */
#include "controller/add_website_controller.h"

#include "controller/presenter.h"

void AddWebsiteController::addWeb(const QString& text) {
    if (target().contains(text)) {
        m_presenter.showToast(QStringLiteral("The record already exists."));
        return;
    }
    // Text made only of whitespace counts as blank.
    if (text.trimmed().isEmpty()) {
        m_presenter.showToast(QStringLiteral("The website cannot be empty."));
        return;
    }
    prepend(text);
}
