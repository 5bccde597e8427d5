#pragma once
// A split-tunnelling list changed and was saved.
struct AppUpdate {};
