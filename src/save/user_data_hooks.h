#pragma once
// Links from the user data service to parts of the game that arrive later. Each is
// a plain function installed by its owner at start-up; until then the service
// answers as if that part were absent.
#include <string>

struct UserDataHooks {
    // True while a match driver exists; the autosave waits for the match to end.
    // Until the match installs it no match is ever playing.
    static inline bool (*gamePlayIsPlaying)() = nullptr;
    // Plays a named sound effect; until the audio controller installs it, silence.
    static inline void (*playSound)(const std::string& name) = nullptr;
    // Announces a message type (by number) on the message bus; until the bus installs it, dropped.
    static inline void (*announce)(int messageType) = nullptr;
};
