#pragma once
// The application was resumed: refresh the account.
struct UserUpdate {};
