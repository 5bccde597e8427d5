#pragma once

// One switch for the shell's animations. Tests turn it off so that every change lands at once;
// widgets then jump straight to their end state instead of running an animation.
class UiAnimations {
public:
    UiAnimations() = delete;
    static bool enabled();
    static void setEnabled(bool on);
    // ms while animations are on, 0 otherwise.
    static int duration(int ms) { return enabled() ? ms : 0; }
};
