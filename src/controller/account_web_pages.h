#pragma once

#include <qcoro/qcorotask.h>

class AppApi;
class Presenter;

// The purchase and support pages of the website, opened in the browser with a fresh web token.
namespace AccountWebPages {
QCoro::Task<> open(Presenter& presenter, AppApi& api, bool recharge);
}
