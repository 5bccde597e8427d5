#pragma once

#include <qcoro/qcorotask.h>

class AppApi;

// The purchase and support pages of the website, opened in the browser with a fresh web token.
namespace AccountWebPages {
QCoro::Task<> open(AppApi& api, bool recharge);
}
