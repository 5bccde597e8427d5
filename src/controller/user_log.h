#pragma once

#include <QLoggingCategory>

// The account's parts write under one category, as they did when they were one class.
Q_DECLARE_LOGGING_CATEGORY(lcUser)
