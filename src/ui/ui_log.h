#pragma once

#include <QLoggingCategory>

// The pages' own area (ui_presenter.cpp), e.g. for the tasks they start.
Q_DECLARE_LOGGING_CATEGORY(lcUi)
