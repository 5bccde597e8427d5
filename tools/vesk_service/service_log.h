/*
 * Declares lcService for request failures and lcRequest for per-request lines.
 */
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcService)
Q_DECLARE_LOGGING_CATEGORY(lcRequest)
