#pragma once

#include <qcoro/qcorotask.h>

// The purchase and support pages of the website, opened in the browser with a fresh web token.
namespace AccountWebPages {
QCoro::Task<> open(bool recharge);
}
