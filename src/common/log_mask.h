#pragma once

#include <QString>

// The session token must reach no log line, whoever writes it: the toolkit itself writes whole
// addresses (a message link, the purchase page) when it cannot open them.
namespace log_mask {

// text with "***" for the value of every parameter whose name ends in "token" and of every "Bearer"
// credential.
QString maskSecrets(const QString& text);

// Puts a message handler in front of the current one that passes every message on masked.
void install();

} // namespace log_mask
