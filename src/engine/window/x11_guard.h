#pragma once
// What happens when the X server takes the window away rather than asking the
// game to quit. A window destroyed from outside (a window manager's or a tool's
// destroy) makes every later drawing call fail with an X error, which Xlib by
// default prints before it exits with 1: the guard takes those errors for the
// window being gone and raises a close instead, so the game pauses, saves and
// ends as on a quit request. A connection that breaks (the client killed) cannot
// be carried on: the guard runs the last-chance action (the game's pause and
// flush) and ends the process with 0. Only on SDL's X11 driver; nothing elsewhere.
#include <functional>

namespace engine::x11 {

// Installs the handlers once for the process (a later call only replaces the
// action). `connectionLost` runs once, inside Xlib, just before the process ends.
void Guard(std::function<void()> connectionLost);
// Whether a window-gone error came since the last call (and clears it).
bool TakeWindowGone();

}  // namespace engine::x11
