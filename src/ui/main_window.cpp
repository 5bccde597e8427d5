#include "ui/main_window.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

std::unique_ptr<QWidget> createMainWindow()
{
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    auto* label = new QLabel(QStringLiteral("VeskVPN"), window.get());
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return window;
}
