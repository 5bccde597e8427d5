#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

class AppApi;
class Presenter;

// The account forms' requests that keep no state of their own: each calls the service through the
// API it is handed and tells the user through the presenter.
namespace AccountRequests {
// Mails a password-reset code; answers whether the service took it (a failure is shown).
QCoro::Task<bool> sendResetCode(Presenter& presenter, AppApi& api, QString email);
// Sets a new password with the mailed code, under the loading overlay; answers whether it was set
// (the success and a failure are shown).
QCoro::Task<bool> resetPassword(Presenter& presenter, AppApi& api, QString email, QString password,
                                QString code);
// Redeems an invitation code as typed, under the loading overlay; the answer is shown.
QCoro::Task<> enterInvitationCode(Presenter& presenter, AppApi& api, QString typed);
} // namespace AccountRequests
