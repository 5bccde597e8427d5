/*
 * Keeps the one process-wide animation switch; it starts enabled.
 */
#include "ui/widget/animations.h"

namespace {
bool g_enabled = true;
}

bool UiAnimations::enabled() {
    return g_enabled;
}

void UiAnimations::setEnabled(bool on) {
    g_enabled = on;
}
