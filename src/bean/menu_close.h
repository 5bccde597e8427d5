#pragma once
// Fold the side menu.
struct MenuClose {};
