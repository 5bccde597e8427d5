#pragma once

#include <QString>

struct UserData;

// The membership's end as the account shows it: "Expired" in the current language below level 1,
// otherwise the date and time in the current language's formats.
QString expireTimeText(const UserData& user);
