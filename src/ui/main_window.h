#pragma once

#include <memory>

class QWidget;

// The client's one top-level window with its page.
std::unique_ptr<QWidget> createMainWindow();
