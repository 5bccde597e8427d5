#include "vesk_app.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {
VeskApp* g_app = nullptr;
}

VeskApp::VeskApp() : m_window(std::make_unique<QWidget>())
{
    auto* layout = new QVBoxLayout(m_window.get());
    auto* label = new QLabel(QStringLiteral("VeskVPN"), m_window.get());
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

VeskApp::~VeskApp()
{
    if (g_app == this)
        g_app = nullptr;
}

VeskApp* VeskApp::create()
{
    if (!g_app)
        g_app = new VeskApp();
    return g_app;
}

VeskApp* VeskApp::instance()
{
    return g_app;
}
